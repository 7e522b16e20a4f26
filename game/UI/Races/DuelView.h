#pragma once

#include "game/UI/Races/IDuelView.h"
#include "game/UI/Races/RaceCategoryView.h"

namespace DragRacing::UI {

// The duel category window's widgets: the category window's, nothing more.
class DuelView final : public RaceCategoryView, public IDuelView {};

} // namespace DragRacing::UI
