#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/Architecture/MVP/View.h"
#include "game/UI/Races/IRaceDifficultyView.h"

namespace DragRacing::UI {

// One object per difficulty, easiest first; only the race's shows.
class RaceDifficultyView : public Korrin::Architecture::MVP::View, public IRaceDifficultyView {
public:
    void SetDifficulty(int difficulty) override;

    // Set by the scene builder.
    std::vector<Engine::Ref<Engine::GameObject>> _difficulties;

protected:
    Engine::Component* CloneTo(Engine::GameObject& clone) const override;
    void RemapAfterClone(const Engine::CloneMap& map) override;
};

} // namespace DragRacing::UI
