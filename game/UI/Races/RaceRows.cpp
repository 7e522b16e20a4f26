/*
 * Turns a list model into tappable race cards. Build clears the old rows, then makes, initializes
 * and fills one card per race and ties its button to the model's selection.
 */
#include "game/UI/Races/RaceRows.h"

#include "engine/ui/Button.h"
#include "framework/Architecture/AppServiceLocator.h"

namespace DragRacing::UI {

void RaceRows::Build(Engine::GameObject* parent, const RowFactory& makeRow, const std::shared_ptr<RaceList>& races,
                     Korrin::Architecture::ScopedServiceLocator* locator)
{
    // The click handlers go first, so none is left on a button that is about to be destroyed.
    _clicks.clear();
    for (auto& row : _rows)
        if (auto* presenter = row.Get()) Engine::Object::DestroyImmediate(presenter->GetGameObject());
    _rows.clear();
    if (!races || !parent || !makeRow) return;
    // Weak, so that the handlers don't keep a replaced model alive; a tap after it is gone does
    // nothing.
    std::weak_ptr<RaceList> model = races;
    for (const auto& item : races->Items) {
        RacePresenter* row = makeRow(*parent);
        if (!row) continue;
        row->InvokeInitialization(locator ? *locator : Korrin::Architecture::AppServiceLocator::Instance());
        row->SetData(item->Data);
        _rows.emplace_back(row);
        const std::int32_t index = item->Index;
        // A card without a button is still shown but can't be tapped.
        if (auto* button = row->GetGameObject()->GetComponent<Engine::Button>())
            _clicks.push_back(button->OnClick.SubscribeScoped([model, index] {
                auto list = model.lock();
                if (!list || list->IsSelected(index)) return;
                // Loops over a copy, because deselecting may change SelectedIndices. With 2
                // selected and 5 tapped, 2 is cleared first and then 5 is set.
                for (std::int32_t selected : std::vector<std::int32_t>(list->SelectedIndices)) list->SetSelectedState(selected, false);
                list->SetSelectedState(index, true);
            }));
    }
}

} // namespace DragRacing::UI
