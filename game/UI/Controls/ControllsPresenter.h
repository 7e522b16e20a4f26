#pragma once

#include "engine/core/Ref.h"
#include "framework/UI/WindowPresenter.h"
#include "game/UI/Controls/ControlLayoutProfileBinder.h"
#include "game/UI/Controls/IControllsView.h"

namespace DragRacing::UI {

// The controls window: shows the race controls where the player left them, lets them be
// dragged, and stores the new places when it closes.
class ControllsPresenter final : public Korrin::UI::WindowPresenter<IControllsView> {
public:
    void ShowView(Korrin::Architecture::MVP::ViewCallback callback = {}) override;
    void HideView(Korrin::Architecture::MVP::ViewCallback callback = {}) override;
    // The reset button: back to the profile's layout.
    void ResetControllsToDefault();

    // Set by the scene builder.
    Engine::Ref<ControlLayoutProfileBinder> _controlLayoutProfileBinder;
};

} // namespace DragRacing::UI
