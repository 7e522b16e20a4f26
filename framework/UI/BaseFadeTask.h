#pragma once

#include <string>

#include "framework/Tasks/BaseTask.h"
#include "framework/UI/BaseFader.h"

namespace Korrin::UI {

// A start-up step that fades through the fader registered under _faderID; a missing fader
// never blocks start-up.
class BaseFadeTask : public Tasks::BaseTask {
public:
    void Activate() override;

    // Set by the scene builder.
    std::string _faderID;

protected:
    virtual void HandleFadeAction(BaseFader& fader, BaseFader::Callback callback) = 0;
};

} // namespace Korrin::UI
