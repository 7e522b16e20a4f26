#pragma once

#include <memory>

#include "framework/Architecture/SingletonComponent.h"
#include "game/Races/RaceData.h"

namespace DragRacing {

// Where a new player stands in the onboarding, asked by the race screens. It keeps nothing of
// its own: every answer is read from what is registered when asked.
class Onboarding final : public Korrin::Architecture::SingletonComponent<Onboarding> {
public:
    // The onboarding's first race is the registered race session's race.
    bool IsFirstRace() const;

    // Set by the scene builder.
    std::shared_ptr<Races::RaceData> _firstRace;
};

} // namespace DragRacing
