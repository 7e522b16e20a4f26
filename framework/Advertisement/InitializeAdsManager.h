#pragma once

#include <functional>

#include "framework/Tasks/BaseTask.h"

namespace Korrin::Advertisement {

// Start-up: initialises the ads manager and registers it in the Application scope. When a
// gate is set (the consent step), nothing starts before the gate has answered, so no
// advertisement is asked for before the player's answer.
class InitializeAdsManager final : public Tasks::BaseTask {
public:
    bool InvokeAsync() const override { return true; }

    // Set by the scene builder: calls its argument once the way is clear.
    std::function<void(std::function<void()>)> _waitBeforeInitialize;

protected:
    Engine::Routine IE_ActivationAsync() override;
};

} // namespace Korrin::Advertisement
