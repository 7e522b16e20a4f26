/*
 * Moves a card from one section to another: the old subscription is dropped, the new one made, and
 * then the card is filled or hidden. Later race changes update only the race part, not progress or
 * visibility.
 */
#include "game/UI/Races/RaceSectionPresenter.h"

namespace DragRacing::UI {

void RaceSectionPresenter::SetData(const std::shared_ptr<RaceSection>& section)
{
    _currentRaceChanged.Reset();
    _data = section;
    // With no section the card keeps its last content but no longer follows anything.
    if (!section) return;
    _currentRaceChanged = section->OnCurrentRaceDataChanged.SubscribeScoped([this](std::shared_ptr<Races::RaceData> race) {
        if (auto* view = View()) view->SetRace(race);
    });
    auto* view = View();
    if (!view) return;
    if (!section->CurrentRaceData) {
        HideView();
        return;
    }
    // A section without a collection counts as None, so its progress is shown and its tickets are
    // hidden.
    const auto type = section->RaceCollectionData ? section->RaceCollectionData->Section : Races::RaceSectionType::None;
    view->SetRaceCollection(section->RaceCollectionData);
    view->SetRace(section->CurrentRaceData);
    view->SetProgress(section->Progress, type != Races::RaceSectionType::Duel && type != Races::RaceSectionType::Online);
    view->SetShowOnlineTickets(type == Races::RaceSectionType::Online);
    // Brings back a card that an earlier section without a current race had hidden.
    if (!IsShowed()) ShowView();
}

Engine::Component* RaceSectionPresenter::CloneTo(Engine::GameObject& clone) const
{
    auto* copy = clone.AddComponent<RaceSectionPresenter>();
    CopyPresenterTo(*copy);
    return copy;
}

} // namespace DragRacing::UI
