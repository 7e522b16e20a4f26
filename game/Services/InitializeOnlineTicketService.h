#pragma once

#include <cstdint>

#include "framework/Tasks/BaseTask.h"

namespace DragRacing::Services {

// Start-up, after the account: builds the ticket service and registers it (Application scope),
// replacing any earlier one.
class InitializeOnlineTicketService final : public Korrin::Tasks::BaseTask {
public:
    void Activate() override;

    // Set by the scene builder; items by content id.
    std::int32_t _onlineTicket = 0;
    std::int32_t _refillCurrency = 0;
    std::int32_t _rarity = 0;
};

} // namespace DragRacing::Services
