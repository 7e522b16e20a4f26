#pragma once

#include "engine/core/Event.h"
#include "framework/Architecture/MVP/PresenterOf.h"
#include "framework/UI/IToggleView.h"

namespace Korrin::UI {

// An on/off switch that reports real changes only.
class TogglePresenter : public Architecture::MVP::PresenterOf<IToggleView> {
public:
    bool IsOn = false; // setting it directly changes only the stored value
    Engine::Event<bool> OnToggled;

    void SetState(bool state);
    void Toggle() { SetState(!IsOn); }

protected:
    void Initialize() override;
};

} // namespace Korrin::UI
