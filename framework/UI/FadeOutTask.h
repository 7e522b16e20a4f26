/*
 * Uncovers the screen by passing the task-ending callback on to the fader's FadeOut.
 */
#pragma once

#include "framework/UI/BaseFadeTask.h"

namespace Korrin::UI {

class FadeOutTask : public BaseFadeTask {
protected:
    void HandleFadeAction(BaseFader& fader, BaseFader::Callback callback) override { fader.FadeOut(std::move(callback)); }
};

} // namespace Korrin::UI
