#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/Architecture/MVP/View.h"
#include "game/UI/Garage/IGarageFilterView.h"

namespace DragRacing::UI {

// The sort button's face: one object per sort order, the current one active.
class GarageFilterView : public Korrin::Architecture::MVP::View, public IGarageFilterView {
public:
    void SetFilter(Services::GarageFilter filter) override;

    // Set by the scene builder: by GarageFilter value.
    std::vector<Engine::Ref<Engine::GameObject>> _filters;
};

} // namespace DragRacing::UI
