#pragma once

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace DragRacing::Cars {
class CarPackData;
}

namespace DragRacing::ControlSkin {

// One look of the race controls: its buttons and values panel as UI templates (copied into the
// in-race screen's slots), its picture and the pack that unlocks it. A missing template leaves
// its slot empty; the shop reads only which pack unlocks the skin.
struct ControlSkinDefinition {
    std::string Thumbnail;                           // sprite key
    std::shared_ptr<Cars::CarPackData> RequiredPack; // none: always available
    Engine::Ref<Engine::GameObject> throttleButtonTemplate;
    Engine::Ref<Engine::GameObject> gearUpButtonTemplate;
    Engine::Ref<Engine::GameObject> gearDownButtonTemplate;
    Engine::Ref<Engine::GameObject> nitroButtonTemplate;
    Engine::Ref<Engine::GameObject> valuesPanelTemplate;
};

} // namespace DragRacing::ControlSkin
