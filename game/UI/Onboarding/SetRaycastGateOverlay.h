#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/ui/RectTransform.h"
#include "framework/Tasks/BaseTask.h"

namespace DragRacing::UI {

// Tutorial step: shows the overlay over its targets (or hides it), done at once.
class SetRaycastGateOverlay final : public Korrin::Tasks::BaseTask {
public:
    void Activate() override;

    // Set by the scene builder.
    bool _show = true;
    std::vector<Engine::Ref<Engine::RectTransform>> _focusTargets;
    Engine::Vector2 _handOffset;
    float _handRotation = 0;
};

// Tutorial step: focuses the race selection's campaign card, done at once (also without one).
class SetRaycastGateOverlayToCampaignSection final : public Korrin::Tasks::BaseTask {
public:
    void Activate() override;

    // Set by the scene builder.
    Engine::Vector2 _handOffset;
    float _handRotation = 0;
};

} // namespace DragRacing::UI
