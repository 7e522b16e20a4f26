#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

namespace DragRacing::ControlSkin {

// The places of the in-race screen that a control skin's pieces fill.
class ControlSkinSlots final : public Engine::Component {
public:
    // Set by the scene builder.
    Engine::Ref<Engine::RectTransform> nitroSlot;
    Engine::Ref<Engine::RectTransform> throttleSlot;
    Engine::Ref<Engine::RectTransform> gearUpSlot;
    Engine::Ref<Engine::RectTransform> gearDownSlot;
    Engine::Ref<Engine::RectTransform> valuesPanelSlot;
};

} // namespace DragRacing::ControlSkin
