/*
 * Defines the view that receives the season's quests as one shared list model.
 */
#pragma once

#include <memory>

#include "framework/Architecture/MVP/IView.h"
#include "framework/UI/ListDataModel.h"
#include "game/Quests/SeasonQuestSlot.h"

namespace DragRacing::UI {

class ISeasonQuestsView : public virtual Korrin::Architecture::MVP::IView {
public:
    using QuestList = Korrin::UI::ListDataModel<Quests::SeasonQuestSlot*>;
    // The list carries raw slot pointers, so the slots must outlive their use by the view.
    virtual void SetQuests(std::shared_ptr<QuestList> quests) = 0;
};

} // namespace DragRacing::UI
