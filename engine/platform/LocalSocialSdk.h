#pragma once

#include "engine/platform/ISocialSdk.h"

namespace Engine {

// The social SDK of this platform: starts on the next main-loop turn and counts activation
// reports; nothing leaves the machine.
class LocalSocialSdk final : public ISocialSdk {
public:
    bool IsInitialized() const override { return _initialized; }
    void Init(std::function<void()> onInitialized, std::function<void(bool)> onHideGame) override;
    void ActivateApp() override { ++Activations; }

    bool InitializeSucceeds = true;
    int Activations = 0;
    std::function<void(bool)> HideGame; // the last hide callback, for tests

private:
    bool _initialized = false;
};

} // namespace Engine
