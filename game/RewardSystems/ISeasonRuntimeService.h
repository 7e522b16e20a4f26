#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "game/Cars/ISeasonPacks.h"

namespace DragRacing::RewardSystems {

class Season;

// The current season and its changes; the cars shop asks it only whether a pack is the
// season's (Cars::ISeasonPacks).
class ISeasonRuntimeService : public Cars::ISeasonPacks {
public:
    virtual ~ISeasonRuntimeService() = default;

    virtual std::shared_ptr<Season> CurrentSeason() const = 0;
    virtual bool HasActiveSeason() const = 0;
    virtual Engine::Event<std::shared_ptr<Season>>& CurrentSeasonChanged() = 0;
};

} // namespace DragRacing::RewardSystems
