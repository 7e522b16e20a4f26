#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/Architecture/MVP/View.h"
#include "game/UI/Gameplay/IGameplayScreenView.h"

namespace DragRacing::UI {

// Shows the objects of one group at a time; every object any group shows is listed in
// _allRaceStateObjects and hidden first.
class GameplayScreenView final : public Korrin::Architecture::MVP::View, public IGameplayScreenView {
public:
    using Objects = std::vector<Engine::Ref<Engine::GameObject>>;

    void SetRaceState(RaceState state) override;
    void SetWaitingToResult() override;

    // Set by the scene builder.
    Objects _allRaceStateObjects;
    Objects _noneRaceStateObjects;
    Objects _stagingRaceStateObjects;
    Objects _startedRaceStateObjects;
    Objects _finishedRaceStateObjects;
    Objects _waitingResultObjects;

private:
    void Show(const Objects& group);
};

} // namespace DragRacing::UI
