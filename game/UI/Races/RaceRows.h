#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/ScopedSubscription.h"
#include "framework/Architecture/ScopedServiceLocator.h"
#include "game/UI/Races/IRaceCategoryView.h"
#include "game/UI/Races/RacePresenter.h"

namespace DragRacing::UI {

// The race cards of a list model, one row each under a parent, made by the scene's row layout.
// Tapping a row selects its race alone (the race selected before is deselected first); a
// tapped race that is already selected changes nothing.
class RaceRows final {
public:
    using RowFactory = std::function<RacePresenter*(Engine::GameObject& parent)>;

    // Destroys the rows of the previous model; a missing parent, factory or model builds none.
    void Build(Engine::GameObject* parent, const RowFactory& makeRow, const std::shared_ptr<RaceList>& races,
               Korrin::Architecture::ScopedServiceLocator* locator);
    const std::vector<Engine::Ref<RacePresenter>>& Rows() const { return _rows; }

private:
    std::vector<Engine::Ref<RacePresenter>> _rows;
    std::vector<Engine::ScopedSubscription> _clicks;
};

} // namespace DragRacing::UI
