#pragma once

#include <memory>

#include "game/Races/RaceCollectionData.h"
#include "game/Races/RaceData.h"

namespace DragRacing::UI {

// A section card of the race selection: the collection, its current race and its completion.
class IRaceSectionView {
public:
    virtual ~IRaceSectionView() = default;
    virtual void SetRaceCollection(const std::shared_ptr<Races::RaceCollectionData>& collection) = 0;
    virtual void SetRace(const std::shared_ptr<Races::RaceData>& race) = 0;
    virtual void SetProgress(float progress, bool show) = 0;
    virtual void SetShowOnlineTickets(bool show) = 0;
};

} // namespace DragRacing::UI
