#pragma once

namespace DragRacing::Simulation {

struct LaunchConfig {
    float stageRevLimitFactor = 0;
    float tauRise = 0; // s
    float tauFall = 0; // s
    float wobbleAmpFullThrottleRpm = 0;
    float wobbleFreqHzMin = 0;
    float wobbleFreqHzMax = 0;
    float targetRpm = 0;
    float PerfectWidthRPM = 0;
    float GoodWidthRPM = 0;

    // The race's line and launch zone.
    static constexpr LaunchConfig Race() { return {1.1f, 0.5f, 0.3f, 60, 8, 16, 4500, 750, 4000}; }
};

} // namespace DragRacing::Simulation
