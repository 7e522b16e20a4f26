/*
 * Finishes start-up on the runtime's queue, or inside the call without one; onInitialized also
 * runs after a failed start, so callers check IsInitialized.
 */
#include "engine/platform/LocalSocialSdk.h"

#include "engine/core/Runtime.h"

namespace Engine {

void LocalSocialSdk::Init(std::function<void()> onInitialized, std::function<void(bool)> onHideGame)
{
    HideGame = std::move(onHideGame);
    auto done = [this, onInitialized] {
        _initialized = InitializeSucceeds;
        if (onInitialized) onInitialized();
    };
    if (auto* runtime = Runtime::TryCurrent())
        runtime->Post(done);
    else
        done();
}

} // namespace Engine
