#pragma once

#include "game/UI/Races/ITournamentView.h"
#include "game/UI/Races/RaceCategoryView.h"

namespace DragRacing::UI {

// The tournament category window's widgets: the category window's, nothing more.
class TournamentView final : public RaceCategoryView, public ITournamentView {};

} // namespace DragRacing::UI
