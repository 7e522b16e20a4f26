#pragma once

#include <optional>

#include "framework/Tasks/BaseTask.h"

namespace Korrin::Advertisement::AdMob {

// Start-up: starts the social SDK and reports the application's activation to it, without
// waiting for the SDK.
class InitializeFacebook final : public Tasks::BaseTask {
public:
    void Activate() override;

    static void InitCallback();
    // The SDK covers the game (false) or shows it again (true): game time stops while covered
    // and comes back to the speed it had.
    static void OnHideVantor(bool isGameShown);
};

} // namespace Korrin::Advertisement::AdMob
