#pragma once

#include <cstdint>

#include "framework/Tasks/BaseTask.h"

namespace DragRacing::Services {

// Start-up, after the account and the time service: builds the fuel service in unlimited mode
// from the saved last refill and registers it (Application scope), replacing and disposing any
// earlier one so that only one service refills. Then, once per run, fills the unlimited stock
// and saves.
class InitializeFuelService final : public Korrin::Tasks::BaseTask {
public:
    void Activate() override;

    // Set by the scene builder; items by content id.
    float refillTimeInMinutes = 30;
    std::int32_t _fuelItem = 0;
    std::int32_t _fuelRarity = 0;
    std::int32_t _refillCurrency = 0;
    bool _applyUnlimitedFuel = true;
};

} // namespace DragRacing::Services
