#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/Cars/CarData.h"
#include "game/Cars/CarPawn.h"
#include "game/Game/CarSimulation.h"
#include "game/Game/DragRaceAIController.h"

namespace Testing {

// A car pawn with its simulation, possessed by a computer driver, as the race scene builds it.
struct RaceCar {
    DragRacing::Actors::CarPawn* pawn = nullptr;
    DragRacing::CarSimulation* simulation = nullptr;
    DragRacing::DragRaceAIController* driver = nullptr;

    static RaceCar Make(std::shared_ptr<DragRacing::Cars::CarData> car, float perfectProb = 1, float goodProb = 1,
                        float nitroProb = 1)
    {
        RaceCar result;
        auto* object = Engine::GameObject::Create("Car");
        result.pawn = object->AddComponent<DragRacing::Actors::CarPawn>();
        result.simulation = object->AddComponent<DragRacing::CarSimulation>();
        result.pawn->_actorComponents.push_back(result.simulation);
        result.pawn->CarData = std::move(car);
        result.driver = Engine::GameObject::Create("AI")->AddComponent<DragRacing::DragRaceAIController>();
        result.driver->Possess(result.pawn);
        result.driver->Initialize(perfectProb, goodProb, nitroProb, 2, 27.78f);
        result.pawn->Initialize();
        return result;
    }

    // Stages for a second, releases and runs fixed steps of dt until the finish (or the limit).
    void Race(float dt = 0.02f, float limitSeconds = 60)
    {
        simulation->BeginStaging();
        for (int i = 0; i < 50; ++i) simulation->AdvanceFixedStep(dt);
        simulation->EndStaging();
        for (float t = 0; t < limitSeconds && !simulation->Finished(); t += dt) simulation->AdvanceFixedStep(dt);
    }
};

} // namespace Testing
