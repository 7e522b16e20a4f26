/*
 * Keeps a cue pool already registered for the scene, or initialises its own and registers that.
 * Each exit reports Done(true), so a missing pool doesn't hold up start-up.
 */
#include "framework/RPG/PreprareCuesObjectPool.h"

#include "engine/core/Log.h"
#include "framework/Architecture/AppServiceLocator.h"

namespace Korrin::RPG {

Engine::Routine PreprareCuesObjectPool::IE_ActivationAsync()
{
    auto& locator = Architecture::AppServiceLocator::Instance();
    if (locator.Get<RPGCuesObjectPool>(Architecture::ServiceLocatorScope::Scene)) {
        Done(true);
        co_return;
    }
    Engine::Ref<RPGCuesObjectPool> pool = _pool;
    if (!pool) {
        Engine::Log::Error("[PreprareCuesObjectPool] " + GetGameObject()->Path() + " has no cue pool to prepare.");
        Done(true);
        co_return;
    }
    co_await pool->IE_Initialize();
    // The pool may have been destroyed during the wait, so it is checked again before being
    // published.
    if (pool) locator.Register<RPGCuesObjectPool>(pool.Get(), Architecture::ServiceLocatorScope::Scene);
    Done(true);
}

} // namespace Korrin::RPG
