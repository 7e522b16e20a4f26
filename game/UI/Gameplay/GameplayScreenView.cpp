#include "game/UI/Gameplay/GameplayScreenView.h"

namespace DragRacing::UI {

void GameplayScreenView::Show(const Objects& group)
{
    for (const auto& object : _allRaceStateObjects)
        if (auto* o = object.Get()) o->SetActive(false);
    for (const auto& object : group)
        if (auto* o = object.Get()) o->SetActive(true);
}

void GameplayScreenView::SetRaceState(RaceState state)
{
    switch (state) {
    case RaceState::None: Show(_noneRaceStateObjects); break;
    case RaceState::Staging: Show(_stagingRaceStateObjects); break;
    case RaceState::Started: Show(_startedRaceStateObjects); break;
    case RaceState::Finished: Show(_finishedRaceStateObjects); break;
    }
}

void GameplayScreenView::SetWaitingToResult() { Show(_waitingResultObjects); }

} // namespace DragRacing::UI
