#pragma once

#include <memory>

#include "engine/core/Event.h"

namespace DragRacing::Cars {
class CarPackData;
}

namespace DragRacing::RewardSystems {

class Season;

// The current season and its changes. The cars shop reads only IsCurrentSeasonPack: a season's
// pack is earned, never sold. Header-only, so the shop needs no link to the season.
class ISeasonRuntimeService {
public:
    virtual ~ISeasonRuntimeService() = default;

    virtual std::shared_ptr<Season> CurrentSeason() const = 0;
    virtual bool HasActiveSeason() const = 0;
    virtual Engine::Event<std::shared_ptr<Season>>& CurrentSeasonChanged() = 0;
    virtual bool IsCurrentSeasonPack(const Cars::CarPackData* pack) const = 0;
};

} // namespace DragRacing::RewardSystems
