/*
 * Fixes the framework's list view to rows of shared race data.
 */
#pragma once

#include <memory>

#include "framework/UI/ListView.h"
#include "game/Races/RaceData.h"

namespace DragRacing::UI {

class RaceDataListView : public Korrin::UI::ListView<std::shared_ptr<Races::RaceData>> {};

} // namespace DragRacing::UI
