#pragma once

#include <memory>

#include "framework/Tasks/BaseTask.h"
#include "game/RewardSystems/SeasonRewardStorage.h"

namespace DragRacing::Services {

// Start-up, after the remote configuration, the cars shop, the account and the save: builds the
// season runtime once per process, hands it to the cars shop and registers it as
// SeasonRuntimeService and ISeasonRuntimeService. Missing pieces only log; it always succeeds.
class InitializeSeason final : public Korrin::Tasks::BaseTask {
public:
    void Activate() override;

    // Set by the scene builder.
    std::shared_ptr<RewardSystems::SeasonRewardStorage> _rewardStorage;
};

} // namespace DragRacing::Services
