/*
 * Gives the ListView template a named type for race sections, adding nothing.
 */
#pragma once

#include <memory>

#include "framework/UI/ListView.h"
#include "game/Races/RaceSection.h"

namespace DragRacing::UI {

class RaceSectionListView : public Korrin::UI::ListView<std::shared_ptr<RaceSection>> {};

} // namespace DragRacing::UI
