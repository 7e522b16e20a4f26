#pragma once

#include <chrono>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/core/ScopedSubscription.h"

namespace App {

// How long a start takes: logs once, at info level, the time from the process's start to the first
// frame drawn while the named scene is the active one. Made after the renderer, so it hears of a
// frame once the frame is drawn.
class FirstFrameLog final {
public:
    FirstFrameLog(Engine::Runtime& runtime, std::string sceneName, std::chrono::steady_clock::time_point processStart);

    // When the process started, as near as the executable can tell (its static initialisation).
    static std::chrono::steady_clock::time_point ProcessStart();

private:
    Engine::ScopedSubscription _drawn;
};

} // namespace App
