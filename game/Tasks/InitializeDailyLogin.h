#pragma once

#include <memory>

#include "framework/Tasks/BaseTask.h"
#include "game/RewardSystems/RewardSystemData.h"

namespace DragRacing::RewardSystems {

// Start-up, after the account is restored and the save loaded: builds the daily login from
// its content and the saved record and registers it as DailyLogin (Application scope),
// replacing an earlier one, which is disposed so only one track follows the daily reset.
class InitializeDailyLogin final : public Korrin::Tasks::BaseTask {
public:
    void Activate() override;

    // Set by the scene builder.
    std::shared_ptr<RewardSystemData> _data;
};

} // namespace DragRacing::RewardSystems
