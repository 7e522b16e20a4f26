#pragma once

#include <vector>

#include "engine/core/ScopedSubscription.h"

namespace Engine {

// Keeps the loopback device in step with a runtime's clock: after each frame it mixes as many
// sample frames as the frame's real time lasted, so a headless run hears (into nothing, or into
// Captured for a test) exactly what a player would.
class AudioFrameClock final {
public:
    static AudioFrameClock& Current();
    AudioFrameClock();

    // Tests: keep what is rendered (stereo, interleaved).
    bool Capture = false;
    std::vector<float> Captured;

private:
    void OnFrame();

    ScopedSubscription _onRender;
    double _carry = 0.0;
    std::vector<float> _scratch;
};

} // namespace Engine
