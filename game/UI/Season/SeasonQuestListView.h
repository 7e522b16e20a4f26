/*
 * Names the list view for quest slots, using the framework template unchanged.
 */
#pragma once

#include "framework/UI/ListView.h"
#include "game/Quests/SeasonQuestSlot.h"

namespace DragRacing::UI {

class SeasonQuestListView : public Korrin::UI::ListView<Quests::SeasonQuestSlot*> {};

} // namespace DragRacing::UI
