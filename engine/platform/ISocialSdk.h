#pragma once

#include <functional>

namespace Engine {

// The outside social service's SDK (start-up and activation reports only).
class ISocialSdk {
public:
    virtual ~ISocialSdk() = default;
    virtual bool IsInitialized() const = 0;
    // onInitialized after the start attempt; onHideGame(false) while the SDK covers the game,
    // (true) when the game is shown again.
    virtual void Init(std::function<void()> onInitialized, std::function<void(bool)> onHideGame) = 0;
    virtual void ActivateApp() = 0;
};

} // namespace Engine
