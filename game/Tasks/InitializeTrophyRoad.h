#pragma once

#include <memory>

#include "framework/Tasks/BaseTask.h"
#include "game/RewardSystems/RewardSystemData.h"

namespace DragRacing::RewardSystems {

// Start-up, after the account is restored and the save loaded, before the users service:
// builds the trophy road from its content and the saved record and registers it as TrophyRoad
// and as the ILocalUserLevelProvider (Application scope). A second run in the same process keeps
// the live road, so claims made since start-up can't be read back from the start-up save.
class InitializeTrophyRoad final : public Korrin::Tasks::BaseTask {
public:
    void Activate() override;

    // Set by the scene builder.
    std::shared_ptr<RewardSystemData> _data;
};

} // namespace DragRacing::RewardSystems
