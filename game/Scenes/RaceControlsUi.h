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
    // The area with its binder and the four controls. Playable: each control is a slot of the
    // area's ControlSkinSlots, filled by the chosen control skin. Draggable (the controls
    // window): each control is a plain marker that can be moved.
    static UI::ControlLayoutProfileBinder* Build(Engine::GameObject& parent, bool draggable);
};

} // namespace DragRacing::Scenes
