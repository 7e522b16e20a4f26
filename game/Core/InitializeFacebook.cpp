/*
 * Starts the social SDK, or only reports activation when it is already running, and freezes game
 * time while the SDK covers the game. The task is done at once; the callbacks are static and keep
 * the saved speed in runtime-wide state, so they don't need the task object.
 */
#include "game/Core/InitializeFacebook.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/platform/PlatformServices.h"

namespace Korrin::Advertisement::AdMob {

namespace {

// The speed the game had when the SDK covered it.
struct CoveredTimeScale {
    std::optional<double> Before;
};

} // namespace

void InitializeFacebook::Activate()
{
    BaseTask::Activate();
    auto sdk = Engine::PlatformServices::Current().SocialSdk();
    if (sdk->IsInitialized())
        sdk->ActivateApp();
    else
        sdk->Init(&InitializeFacebook::InitCallback, &InitializeFacebook::OnHideVantor);
    Done(true);
}

void InitializeFacebook::InitCallback()
{
    auto sdk = Engine::PlatformServices::Current().SocialSdk();
    if (sdk->IsInitialized())
        sdk->ActivateApp();
    else
        Engine::Log::Warning("Failed to Initialize the Facebook SDK");
}

void InitializeFacebook::OnHideVantor(bool isGameShown)
{
    auto& covered = Engine::Runtime::Current().Global<CoveredTimeScale>();
    if (!isGameShown) {
        // Only the first hide saves the speed: a second one would read the 0 set below and the
        // game would stay frozen.
        if (!covered.Before) covered.Before = Engine::Time::TimeScale();
        Engine::Time::SetTimeScale(0);
        return;
    }
    // A show with no hide before it sets normal speed, 1.0.
    Engine::Time::SetTimeScale(covered.Before.value_or(1.0));
    covered.Before.reset();
}

} // namespace Korrin::Advertisement::AdMob
