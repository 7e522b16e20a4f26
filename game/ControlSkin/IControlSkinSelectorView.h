#pragma once

#include <memory>
#include <string>

namespace DragRacing::Cars {
class CarPackData;
}

namespace DragRacing::ControlSkin {

// The skin selector's picture of the skin shown: its thumbnail, the pack that unlocks it, and
// whether the player still needs that pack.
class IControlSkinSelectorView {
public:
    virtual ~IControlSkinSelectorView() = default;
    virtual void SetThumbnail(const std::string& sprite) = 0;
    virtual void SetRequiredPack(std::shared_ptr<Cars::CarPackData> pack) = 0;
    virtual void SetLocked(bool locked) = 0;
};

} // namespace DragRacing::ControlSkin
