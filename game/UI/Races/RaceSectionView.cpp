/*
 * Passes a section's data on to the nested header and race card, and sets the progress label and
 * ticket object itself. Each setter checks its own widget, so a card may be wired only in part.
 */
#include "game/UI/Races/RaceSectionView.h"

#include "game/UI/Races/RaceCardText.h"

namespace DragRacing::UI {

void RaceSectionView::SetRaceCollection(const std::shared_ptr<Races::RaceCollectionData>& collection)
{
    if (auto* header = _raceCollection.Get()) header->SetData(collection);
}

void RaceSectionView::SetRace(const std::shared_ptr<Races::RaceData>& race)
{
    if (auto* card = _racePresenter.Get()) card->SetData(race);
}

void RaceSectionView::SetProgress(float progress, bool show)
{
    auto* label = _progress.Get();
    if (!label) return;
    // The text is written even when the label is being switched off, so it is current whenever the
    // label is enabled again.
    label->Text = RaceCardText::Progress(progress);
    label->SetEnabled(show);
}

void RaceSectionView::SetShowOnlineTickets(bool show)
{
    if (auto* tickets = _onlineTickets.Get()) tickets->SetActive(show);
}

Engine::Component* RaceSectionView::CloneTo(Engine::GameObject& clone) const
{
    auto* copy = clone.AddComponent<RaceSectionView>();
    CopyViewTo(*copy);
    // These are still the template's widgets; until RemapAfterClone has run, a setter called on
    // the copy would change the template's card.
    copy->_raceCollection = _raceCollection;
    copy->_racePresenter = _racePresenter;
    copy->_progress = _progress;
    copy->_onlineTickets = _onlineTickets;
    return copy;
}

void RaceSectionView::RemapAfterClone(const Engine::CloneMap& map)
{
    // The base remaps its own references first, then this class does its four.
    View::RemapAfterClone(map);
    _raceCollection = map.Map(_raceCollection);
    _racePresenter = map.Map(_racePresenter);
    _progress = map.Map(_progress);
    _onlineTickets = map.Map(_onlineTickets);
}

} // namespace DragRacing::UI
