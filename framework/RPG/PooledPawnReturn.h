#pragma once

#include "engine/core/Routine.h"

namespace Korrin::RPG {

// How a removed pooled pawn leaves the scene: destroyed when its pool is gone, otherwise back in
// its pool at once or after the delay (the routine runs on the pawn, so it stops with it).
template <class T>
Engine::Routine ReturnToPoolAfter(T* pawn, float delay)
{
    co_await Engine::WaitForSeconds{delay};
    pawn->ReturnToObjectPool();
}

template <class T>
void ReturnToPoolOrDestroy(T& pawn, float delay, Engine::RoutineHandle& returning)
{
    if (pawn.ObjectPool().expired()) {
        pawn.Destroy();
        return;
    }
    if (delay != 0) returning = pawn.StartRoutine(ReturnToPoolAfter(&pawn, delay));
    else pawn.ReturnToObjectPool();
}

} // namespace Korrin::RPG
