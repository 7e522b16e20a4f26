/*
 * Passes the presenter's data on to the card, list and header, and switches the requirement
 * widgets; a widget that is missing is skipped without affecting the others.
 */
#include "game/UI/Races/RaceCategoryView.h"

#include "game/Cars/CarEntity.h"

namespace DragRacing::UI {

void RaceCategoryView::SetRace(const std::shared_ptr<Races::RaceData>& race)
{
    if (auto* card = _racesPresenter.Get()) card->SetData(race);
}

void RaceCategoryView::SetRaces(const std::shared_ptr<RaceList>& races)
{
    if (auto* list = _racesList.Get()) list->SetItems(races);
}

void RaceCategoryView::SetRaceCollection(const std::shared_ptr<Races::RaceCollectionData>& collection)
{
    if (auto* header = _racesCollection.Get()) header->SetData(collection);
}

void RaceCategoryView::SetPanelState(int state)
{
    // Exactly the panel whose index equals state is active, so a state outside the list hides them
    // all.
    for (std::size_t i = 0; i < _panelStates.size(); ++i)
        if (auto* panel = _panelStates[i].Get()) panel->SetActive(static_cast<int>(i) == state);
}

void RaceCategoryView::SetRequirements(Cars::CarTier tier, const std::shared_ptr<CarEntity>& car)
{
    auto* badge = _requiredCarTier.Get();
    auto* required = _requiredCar.Get();
    // Both widgets are hidden first, so nothing from the previous race remains; then a required
    // car shows its own widget and no car shows the tier badge.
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
