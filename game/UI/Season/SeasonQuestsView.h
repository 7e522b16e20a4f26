#pragma once

#include "engine/core/Ref.h"
#include "framework/Architecture/MVP/View.h"
#include "game/UI/Season/ISeasonQuestsView.h"
#include "game/UI/Season/SeasonQuestListPresenter.h"

namespace DragRacing::UI {

// The daily and weekly quests in one list.
class SeasonQuestsView : public Korrin::Architecture::MVP::View, public ISeasonQuestsView {
public:
    void SetQuests(std::shared_ptr<QuestList> list) override
    {
        if (auto* presenter = quests.Get(); presenter && list) presenter->SetItems(std::move(list));
    }

    // Set by the scene builder.
    Engine::Ref<SeasonQuestListPresenter> quests;
};

} // namespace DragRacing::UI
