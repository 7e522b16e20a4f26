#pragma once

#include <cstdint>

#include "engine/core/Runtime.h"

namespace Engine {

// Runs frames until asked to quit or a frame budget is spent. Headless, time is virtual: each
// frame advances the clocks by one frame's length without sleeping, so a run is fast and the
// same every time. Otherwise frames follow the wall clock at the target frame rate.
class MainLoop final {
public:
    struct Options {
        bool headless = true;
        std::int64_t maxFrames = -1; // < 0: until quit
    };

    static std::int64_t Run(Runtime& runtime, const Options& options);
    // Ends the application as the platform would: focus lost, pause, then quit.
    static void Shutdown(Runtime& runtime);
};

} // namespace Engine
