/*
 * Times the start with a steady clock, from static initialisation to the first render of the named
 * scene, then logs it and unsubscribes.
 */
#include "app/FirstFrameLog.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/SceneInstance.h"

namespace App {

namespace {
// Set before main does its work, so option parsing and content loading count in the figure.
const std::chrono::steady_clock::time_point StaticStart = std::chrono::steady_clock::now();
} // namespace

std::chrono::steady_clock::time_point FirstFrameLog::ProcessStart() { return StaticStart; }

FirstFrameLog::FirstFrameLog(Engine::Runtime& runtime, std::string sceneName, std::chrono::steady_clock::time_point processStart)
{
    // The name and start time are copied, since the constructor's parameters are gone by the first
    // frame; this object and the runtime must still be alive when the callback runs.
    _drawn = runtime.OnRender.SubscribeScoped([this, &runtime, sceneName, processStart] {
        const auto* scene = runtime.ActiveScene();
        // Frames of another scene leave the subscription in place for a later one.
        if (!scene || scene->Name() != sceneName) return;
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - processStart;
        char seconds[32];
        std::snprintf(seconds, sizeof seconds, "%.3f", elapsed.count());
        Engine::Log::Info("Start-up: the first frame of " + sceneName + " was drawn " + seconds + " s after the process started.");
        _drawn.Reset(); // once
    });
}

} // namespace App
