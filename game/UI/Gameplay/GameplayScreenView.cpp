#include "game/UI/Gameplay/GameplayScreenView.h"

#include <algorithm>

namespace DragRacing::UI {

void GameplayScreenView::Show(const Objects& group)
{
    // Every listed object hidden, then the group shown; an object that stays shown is never
    // switched off on the way, so a control held through a state change stays held.
    const auto inGroup = [&group](const Engine::GameObject* o) {
        return std::any_of(group.begin(), group.end(), [o](const auto& g) { return g.Get() == o; });
    };
    for (const auto& object : _allRaceStateObjects)
        if (auto* o = object.Get(); o && !inGroup(o)) o->SetActive(false);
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
