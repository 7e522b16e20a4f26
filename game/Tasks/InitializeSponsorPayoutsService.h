#pragma once

#include <cstdint>

#include "framework/Tasks/BaseTask.h"

namespace DragRacing::Services {

// Start-up, after the account and the garage: builds the sponsor payouts and registers them
// (Application scope), replacing any earlier service.
class InitializeSponsorPayoutsService final : public Korrin::Tasks::BaseTask {
public:
    void Activate() override;

    // Set by the scene builder: item and rarity ids.
    std::int32_t _coins = 0;
    std::int32_t _rarity = 0;
};

} // namespace DragRacing::Services
