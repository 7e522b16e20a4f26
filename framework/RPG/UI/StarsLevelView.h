#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/RPG/UI/LevelView.h"

namespace Korrin::RPG::UI {

// A level as lit stars over empty slots: one star per level reached, one slot per level there is.
class StarsLevelView : public LevelView {
public:
    void SetCurrentLevel(std::int32_t level) override;
    void SetMaxLevel(std::int32_t level) override;

    // Set by the scene builder.
    std::vector<Engine::Ref<Engine::GameObject>> _slots;
    std::vector<Engine::Ref<Engine::GameObject>> _stars;

protected:
    Engine::Component* CloneTo(Engine::GameObject& clone) const override;
    void RemapAfterClone(const Engine::CloneMap& map) override;

private:
    static void ShowFirst(const std::vector<Engine::Ref<Engine::GameObject>>& objects, std::int32_t count);
};

} // namespace Korrin::RPG::UI
