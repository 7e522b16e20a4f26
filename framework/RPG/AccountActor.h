#pragma once

#include "engine/core/IDisposable.h"
#include "framework/Core/Actor.h"

namespace Korrin::RPG {

// The one actor that stands for the player's account: its components hold the wallet, the
// progress flags and the counters. It outlives scene loads; when the Application scope is
// emptied (the restart after a cloud replacement) it is destroyed, so references held from
// before read as none and the next start-up makes a new one.
class AccountActor : public Core::Actor, public Engine::IDisposable {
public:
    void Dispose() override;
};

} // namespace Korrin::RPG
