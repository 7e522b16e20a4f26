/*
 * Plain telemetry tuning values: samples per second, ring size in frames, and the marker distances
 * in metres.
 */
#pragma once

namespace DragRacing::Simulation {

class TelemetryConfig {
public:
    float sampleHz = 30;
    bool emitEverySample = false; // carried; nothing reads it
    int ringCapacity = 4096;
    float d60ft = 18.288f;
    float d330ft = 100.584f;
    float d1_8 = 201.168f;
    float d1_4 = 402.336f;
};

} // namespace DragRacing::Simulation
