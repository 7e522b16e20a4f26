/*
 * Hands the race list model to the list widget, if one is wired.
 */
#include "game/UI/Races/RegulationRaceView.h"

namespace DragRacing::UI {

void RegulationRaceView::SetRaces(const std::shared_ptr<RaceList>& races)
{
    if (auto* list = _racesList.Get()) list->SetItems(races);
}

} // namespace DragRacing::UI
