#pragma once

#include "engine/core/Ref.h"
#include "framework/UI/ListItemPresenterOf.h"
#include "game/Quests/SeasonQuestSlot.h"
#include "game/UI/Season/SeasonQuestPresenter.h"

namespace DragRacing::UI {

// A row of the quest list: hands its slot to the quest row, then initialises the row.
class SeasonQuestListItemPresenter : public Korrin::UI::ListItemPresenterOf<Quests::SeasonQuestSlot*> {
public:
    // Set by the scene builder.
    Engine::Ref<SeasonQuestPresenter> _presenter;

protected:
    void ApplyDataModel(Korrin::UI::ListItemDataModel<Quests::SeasonQuestSlot*>* dataModel) override
    {
        auto* row = _presenter.Get();
        if (!row) return;
        // Initialised first, so the row has its view when it shows the slot.
        if (ServiceLocator()) row->InvokeInitialization(*ServiceLocator());
        row->SetData(dataModel ? dataModel->Data : nullptr);
    }
    Engine::Component* CloneTo(Engine::GameObject& clone) const override
    {
        auto* copy = clone.AddComponent<SeasonQuestListItemPresenter>();
        CopyPresenterTo(*copy);
        copy->_presenter = _presenter;
        return copy;
    }
    void RemapAfterClone(const Engine::CloneMap& map) override
    {
        ListItemPresenterOf::RemapAfterClone(map);
        _presenter = map.Map(_presenter);
    }
};

} // namespace DragRacing::UI
