/*
 * Names the list presenter for quest slots, using the framework template unchanged.
 */
#pragma once

#include "framework/UI/ListPresenter.h"
#include "game/Quests/SeasonQuestSlot.h"

namespace DragRacing::UI {

class SeasonQuestListPresenter : public Korrin::UI::ListPresenter<Quests::SeasonQuestSlot*> {};

} // namespace DragRacing::UI
