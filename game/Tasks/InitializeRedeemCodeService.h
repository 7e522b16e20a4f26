#pragma once

#include "framework/Tasks/BaseTask.h"

namespace DragRacing::Services {

// Start-up, after the backend client and the cars shop: builds the redeem code service over the
// shared save's used codes and pending rewards and registers it (Application scope), replacing
// any earlier one. Rewards still pending from the last run are offered once windows can open.
class InitializeRedeemCodeService final : public Korrin::Tasks::BaseTask {
public:
    void Activate() override;
};

} // namespace DragRacing::Services
