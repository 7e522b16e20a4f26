#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "game/UI/Controls/ControlLayoutProfile.h"
#include "game/UI/Controls/ControlLayoutProfileBinder.h"

namespace DragRacing::Scenes {

// The race's on-screen controls: throttle, shift up, shift down and nitro, laid out by the
// "drag_default" profile inside a control area that fills its parent with a margin.
struct RaceControlsUi {
    // The profile the race and the controls window share.
    static std::shared_ptr<UI::ControlLayoutProfile> DefaultProfile();
    // The area with its binder and the four controls. Playable: each control holds its input
    // action while pressed. Draggable (the controls window): each control can be moved instead.
    static UI::ControlLayoutProfileBinder* Build(Engine::GameObject& parent, bool draggable);
};

} // namespace DragRacing::Scenes
