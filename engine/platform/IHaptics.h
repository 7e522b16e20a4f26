#pragma once

namespace Engine {

// The haptics library's global switch.
class IHaptics {
public:
    virtual ~IHaptics() = default;
    virtual void SetHapticsActive(bool active) = 0;
    virtual bool HapticsActive() const = 0;
};

} // namespace Engine
