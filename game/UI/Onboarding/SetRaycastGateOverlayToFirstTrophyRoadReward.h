#pragma once

#include "engine/core/Vector2.h"
#include "framework/Tasks/BaseTask.h"

namespace DragRacing::UI {

// Tutorial step: focuses the claim controls of the first tier's free reward on the open reward
// track screen, done at once (also when there is none).
class SetRaycastGateOverlayToFirstTrophyRoadReward final : public Korrin::Tasks::BaseTask {
public:
    void Activate() override;

    // Set by the scene builder.
    Engine::Vector2 _handOffset;
    float _handRotation = 0;
};

} // namespace DragRacing::UI
