#include "engine/core/MainLoop.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace Engine {

std::int64_t MainLoop::Run(Runtime& runtime, const Options& options)
{
    using Clock = std::chrono::steady_clock;
    std::int64_t frames = 0;
    auto last = Clock::now();
    while (!runtime.QuitRequested() && (options.maxFrames < 0 || frames < options.maxFrames)) {
        if (options.headless) {
            // An open-ended headless run (a server-like session) keeps the frame pace so it
            // doesn't spin a core; its clocks stay virtual either way.
            if (options.maxFrames < 0) {
                last += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(runtime.FrameLength()));
                std::this_thread::sleep_until(last);
            }
            runtime.Frame(runtime.FrameLength());
        } else {
            auto target = std::chrono::duration<double>(runtime.FrameLength());
            auto next = last + std::chrono::duration_cast<Clock::duration>(target);
            std::this_thread::sleep_until(next);
            auto now = Clock::now();
            // A long stall (a debugger, a suspended laptop) counts as one slow frame, not a burst.
            double dt = std::min(std::chrono::duration<double>(now - last).count(), 1.0 / 3.0);
            last = now;
            runtime.Frame(dt);
        }
        ++frames;
    }
    return frames;
}

void MainLoop::Shutdown(Runtime& runtime)
{
    runtime.SendApplicationFocus(false);
    runtime.SendApplicationPause(true);
    runtime.SendApplicationQuit();
}

} // namespace Engine
