#include "game/UI/Races/RaceCategoryView.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "game/Cars/CarEntity.h"

namespace DragRacing::UI {

void RaceCategoryView::SetRace(const std::shared_ptr<Races::RaceData>& race)
{
    if (auto* card = _racesPresenter.Get()) card->SetData(race);
}

void RaceCategoryView::SetRaces(const std::shared_ptr<RaceList>& races)
{
    _selection.Reset();
    _races = races;
    _rows.Build(_racesList.Get(), _makeRow, races, ServiceLocator());
    if (!races || !_racesList.Get() || !_makeRow) return;
    _selection = races->OnItemSelectedStateChanged.SubscribeScoped([this](std::int32_t, const std::shared_ptr<Races::RaceData>&, bool) { MarkSelected(); });
    MarkSelected();
}

void RaceCategoryView::MarkSelected()
{
    if (!_races) return;
    const auto& rows = _rows.Rows();
    for (std::size_t i = 0; i < rows.size() && i < _races->Items.size(); ++i)
        if (auto* row = rows[i].Get())
            if (auto* image = row->GetGameObject()->GetComponent<Engine::Image>())
                image->Color.a = _races->IsSelected(static_cast<std::int32_t>(i)) ? 1.0f : 0.55f;
}

void RaceCategoryView::SetRaceCollection(const std::shared_ptr<Races::RaceCollectionData>& collection)
{
    if (auto* header = _racesCollection.Get()) header->SetData(collection);
}

void RaceCategoryView::SetPanelState(int state)
{
    for (std::size_t i = 0; i < _panelStates.size(); ++i)
        if (auto* panel = _panelStates[i].Get()) panel->SetActive(static_cast<int>(i) == state);
}

void RaceCategoryView::SetRequirements(Cars::CarTier tier, const std::shared_ptr<CarEntity>& car)
{
    auto* badge = _requiredCarTier.Get();
    auto* required = _requiredCar.Get();
    if (badge) badge->GetGameObject()->SetActive(false);
    if (required) required->GetGameObject()->SetActive(false);
    if (!car) {
        if (!badge) return;
        badge->GetGameObject()->SetActive(true);
        badge->SetCarTier(tier);
        return;
    }
    if (!required) return;
    required->GetGameObject()->SetActive(true);
    required->SetData(car);
}

} // namespace DragRacing::UI
