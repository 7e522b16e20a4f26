#pragma once

namespace DragRacing::Cars {

class CarPackData;

// Whether a pack belongs to the running season: a season's pack is earned, never sold. The
// season builds on the shop, so it answers the shop through this.
class ISeasonPacks {
public:
    virtual ~ISeasonPacks() = default;
    virtual bool IsCurrentSeasonPack(const CarPackData* pack) const = 0;
};

} // namespace DragRacing::Cars
