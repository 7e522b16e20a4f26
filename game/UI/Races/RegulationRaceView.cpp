#include "game/UI/Races/RegulationRaceView.h"

namespace DragRacing::UI {

void RegulationRaceView::SetRaces(const std::shared_ptr<RaceList>& races) { _rows.Build(_racesList.Get(), _makeRow, races, ServiceLocator()); }

} // namespace DragRacing::UI
