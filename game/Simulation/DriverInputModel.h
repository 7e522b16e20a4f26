#pragma once

#include "game/Simulation/IDragRacePawnController.h"
#include "game/Simulation/InPlaceSimSystem.h"

namespace DragRacing::Simulation {

// Polls the car's controller; the controller belongs to the pawn and outlives the chain.
class DriverInputModel final : public InPlaceSimSystem {
public:
    explicit DriverInputModel(IDragRacePawnController* controller) : _controller(controller) {}

    void TickInPlace(SimContext& ctx) override;

private:
    IDragRacePawnController* _controller;
};

} // namespace DragRacing::Simulation
