#pragma once

namespace DragRacing::Cars {
class CarPackData;
}

namespace DragRacing::RewardSystems {

// The current season as the cars shop sees it: its pack is earned, never sold. The season
// service implements it; header-only, so the shop needs no link to the season.
class ISeasonRuntimeService {
public:
    virtual ~ISeasonRuntimeService() = default;

    virtual bool IsCurrentSeasonPack(const Cars::CarPackData* pack) const = 0;
};

} // namespace DragRacing::RewardSystems
