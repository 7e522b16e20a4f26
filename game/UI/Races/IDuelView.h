#pragma once

#include "game/UI/Races/IRaceCategoryView.h"

namespace DragRacing::UI {

// The duel category window's view: the category window's, nothing more.
class IDuelView : public virtual IRaceCategoryView {};

} // namespace DragRacing::UI
