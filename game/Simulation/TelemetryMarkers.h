#pragma once

namespace DragRacing::Simulation {

// When the car passed 60 ft, 330 ft, 1/8 and 1/4 mile.
struct TelemetryMarkers {
    bool T60ftSet = false, T330ftSet = false, T1_8Set = false, T1_4Set = false;
    float T60ft = 0, T330ft = 0, T1_8 = 0, T1_4 = 0;
};

} // namespace DragRacing::Simulation
