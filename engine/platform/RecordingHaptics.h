#pragma once

#include <vector>

#include "engine/platform/IHaptics.h"

namespace Engine {

// A desktop has no vibration motor: the switch is kept and every change recorded.
class RecordingHaptics final : public IHaptics {
public:
    void SetHapticsActive(bool active) override
    {
        _active = active;
        _calls.push_back(active);
    }
    bool HapticsActive() const override { return _active; }
    const std::vector<bool>& Calls() const { return _calls; }

private:
    bool _active = true;
    std::vector<bool> _calls;
};

} // namespace Engine
