#pragma once

#include <cstdint>
#include <optional>

namespace DragRacing::Cars {

class CarPackData;

// Which control skin a cockpit pack unlocks. The control skins build on the shop, so they answer
// the shop through this. A skin's id is its place in the catalogue.
class IControlSkinPacks {
public:
    virtual ~IControlSkinPacks() = default;
    virtual std::optional<std::int32_t> SkinUnlockedBy(const CarPackData* pack) const = 0;
};

} // namespace DragRacing::Cars
