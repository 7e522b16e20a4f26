#pragma once

#include <memory>
#include <string>

namespace DragRacing::Cars {
class CarPackData;
}

namespace DragRacing::ControlSkin {

// One look of the race controls. The button and panel templates come with the control skins;
// the shop needs only which pack unlocks the skin.
struct ControlSkinDefinition {
    std::string Thumbnail;                          // sprite key
    std::shared_ptr<Cars::CarPackData> RequiredPack; // none: always available
};

} // namespace DragRacing::ControlSkin
