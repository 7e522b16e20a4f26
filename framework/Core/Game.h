#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "framework/Architecture/EventBus.h"
#include "framework/Core/CoreSingleton.h"

namespace Korrin::Core {

// Lives for the whole process: applies the process settings when it wakes, registers the default
// game clock, persists across scene loads and tells the game when the application pauses or
// resumes.
class Game final : public CoreSingleton<Game> {
public:
    Engine::Event<bool> OnPause;               // true on pause, false on resume
    Korrin::Architecture::EventBus EventBus;   // the application's bus
    Engine::DateTime Paused;                   // UTC moment of the last pause

    // Set by the scene builder.
    bool _initializeDefaultTimeProvider = true;
    int _framerate = 60; // 0 or less leaves the platform's rate
    bool _screenNeverSleep = true;

protected:
    void OnWake() override;
    void OnApplicationPause(bool paused) override;
};

} // namespace Korrin::Core
