#pragma once

#include "engine/core/Ref.h"
#include "framework/Tasks/BaseTask.h"
#include "game/Cars/CarPawn.h"

namespace DragRacing::Tasks {

// Race start-up: the local player takes the player's car pawn and its car, then the pawn
// initialises (building its simulation). Possession comes first: the simulation reads its
// controller from the pawn.
class CreatePlayer : public Korrin::Tasks::BaseTask {
public:
    void Activate() override;

    // Set by the scene builder.
    Engine::Ref<Actors::CarPawn> CarPawn;
};

} // namespace DragRacing::Tasks
