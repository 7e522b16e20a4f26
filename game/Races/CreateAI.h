#pragma once

#include "engine/core/Ref.h"
#include "framework/Tasks/BaseTask.h"
#include "game/Cars/CarPawn.h"
#include "game/Game/DragRaceAIController.h"

namespace DragRacing::Tasks {

// Race start-up: the computer controller gets the race's driver settings and takes the
// opponent's car pawn and car, then the pawn initialises.
class CreateAI : public Korrin::Tasks::BaseTask {
public:
    void Activate() override;

    // Set by the scene builder.
    Engine::Ref<Actors::CarPawn> CarPawn;
    Engine::Ref<DragRaceAIController> AIController;
};

} // namespace DragRacing::Tasks
