#include "framework/Core/Game.h"

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "framework/Core/VantorGameTimeProvider.h"

namespace Korrin::Core {

void Game::OnWake()
{
    CoreSingleton<Game>::OnWake();
    // The rest runs for a second Game too (the first scene loaded again): it applies the settings,
    // registers a fresh clock and persists as well.
    auto& runtime = Engine::Runtime::Current();
    if (_framerate > 0) runtime.TargetFrameRate = _framerate;
    if (_screenNeverSleep) runtime.ScreenNeverSleep = true;
    if (_initializeDefaultTimeProvider) VantorGameTimeProvider::InitializeAsDefaultApplicationTimeProvider();
    runtime.DontDestroyOnLoad(GetGameObject());
}

void Game::OnApplicationPause(bool paused)
{
    if (paused) Paused = Engine::Time::UtcNow();
    OnPause.Raise(paused);
}

} // namespace Korrin::Core
