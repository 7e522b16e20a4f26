#include "game/UI/Races/RaceCategoryView.h"

#include "engine/ui/Button.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "game/Cars/CarEntity.h"

namespace DragRacing::UI {

namespace {

const char* TierName(Cars::CarTier tier)
{
    static constexpr const char* names[] = {"D", "C", "B", "A", "S", "X"};
    const auto index = static_cast<int>(tier);
    return index >= 0 && index < 6 ? names[index] : "?";
}

} // namespace

void RaceCategoryView::SetRace(const std::shared_ptr<Races::RaceData>& race)
{
    if (auto* card = _racesPresenter.Get()) card->SetData(race);
}

void RaceCategoryView::SetRaces(const std::shared_ptr<RaceList>& races)
{
    _clicks.clear();
    _selection.Reset();
    for (auto& row : _rows)
        if (auto* presenter = row.Get()) Engine::Object::DestroyImmediate(presenter->GetGameObject());
    _rows.clear();
    _races = races;
    auto* parent = _racesList.Get();
    if (!races || !parent || !_makeRow) return;
    std::weak_ptr<RaceList> model = races;
    for (const auto& item : races->Items) {
        RacePresenter* row = _makeRow(*parent);
        if (!row) continue;
        auto* locator = ServiceLocator();
        row->InvokeInitialization(locator ? *locator : Korrin::Architecture::AppServiceLocator::Instance());
        row->SetData(item->Data);
        _rows.emplace_back(row);
        const std::int32_t index = item->Index;
        if (auto* button = row->GetGameObject()->GetComponent<Engine::Button>())
            _clicks.push_back(button->OnClick.SubscribeScoped([model, index] {
                auto list = model.lock();
                if (!list || list->IsSelected(index)) return;
                // One race at a time: the previous one is deselected first.
                for (std::int32_t selected : std::vector<std::int32_t>(list->SelectedIndices)) list->SetSelectedState(selected, false);
                list->SetSelectedState(index, true);
            }));
    }
    _selection = races->OnItemSelectedStateChanged.SubscribeScoped([this](std::int32_t, const std::shared_ptr<Races::RaceData>&, bool) { MarkSelected(); });
    MarkSelected();
}

void RaceCategoryView::MarkSelected()
{
    if (!_races) return;
    for (std::size_t i = 0; i < _rows.size() && i < _races->Items.size(); ++i)
        if (auto* row = _rows[i].Get())
            if (auto* image = row->GetGameObject()->GetComponent<Engine::Image>())
                image->Color.a = _races->IsSelected(static_cast<std::int32_t>(i)) ? 1.0f : 0.55f;
}

void RaceCategoryView::SetRaceCollection(const std::shared_ptr<Races::RaceCollectionData>& collection)
{
    if (!collection) return;
    if (auto* title = _title.Get()) title->Text = collection->Title;
    if (auto* color = _color.Get()) color->Color = collection->Color;
}

void RaceCategoryView::SetPanelState(int state)
{
    for (std::size_t i = 0; i < _panelStates.size(); ++i)
        if (auto* panel = _panelStates[i].Get()) panel->SetActive(static_cast<int>(i) == state);
}

void RaceCategoryView::SetRequirements(Cars::CarTier tier, const std::shared_ptr<CarEntity>& car)
{
    auto* label = _requirement.Get();
    if (!label) return;
    label->Text = car ? "Needs the " + car->Title : std::string("Needs a class ") + TierName(tier) + " car";
}

} // namespace DragRacing::UI
