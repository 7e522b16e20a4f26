#pragma once

#include "game/UI/Races/IRaceCategoryView.h"

namespace DragRacing::UI {

// The tournament category window's view: the category window's, nothing more.
class ITournamentView : public virtual IRaceCategoryView {};

} // namespace DragRacing::UI
