/*
 * Initialises the pools one after another and reports done after the last.
 */
#include "framework/RPG/InitializeRPGObjectPoolsTask.h"

namespace Korrin::RPG {

Engine::Routine InitializeRPGObjectPoolsTask::IE_ActivationAsync()
{
    // A copy, so changes to the member during a wait cannot upset the loop.
    const auto pools = _pools;
    for (const Engine::Ref<RPGObjectPool>& entry : pools) {
        Engine::Ref<RPGObjectPool> pool = entry;
        if (!pool) continue;
        co_await pool->IE_Initialize();
        // The pool may have gone during the wait.
        if (pool) pool->RegisterAsOwnClass(Architecture::ServiceLocatorScope::Scene);
    }
    Done(true);
}

} // namespace Korrin::RPG
