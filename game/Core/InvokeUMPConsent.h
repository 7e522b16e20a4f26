#pragma once

#include <cstdint>

#include "framework/Tasks/BaseTask.h"

namespace Korrin::Advertisement::AdMob {

// Start-up: once the application has settled (a few frames, a short delay, and focus or a
// time-out), runs the consent update once and ends when it has answered.
class InvokeUMPConsent final : public Tasks::BaseTask {
public:
    bool InvokeAsync() const override { return true; }

    // Set by the scene builder.
    std::int32_t _minimumStartupFramesBeforeConsent = 8;
    float _minimumStartupDelaySeconds = 0.5f;
    float _focusWaitTimeoutSeconds = 3;

protected:
    Engine::Routine IE_ActivationAsync() override;
    void OnApplicationFocus(bool focused) override { _hasFocus = focused; }

private:
    bool _hasFocus = true;
};

} // namespace Korrin::Advertisement::AdMob
