/*
 * Answers each gauge question from the car's current simulation state at the moment it is asked;
 * nothing is cached here. The getters go through StateOf or the car reference and fall back to a
 * neutral value when there is no car, so a gauge can read before the car exists. Gear also
 * consults the race state.
 */
#include "game/ControlSkin/ControlSkinDataSourceBehaviour.h"

#include <charconv>

#include "game/Game/CarSimulation.h"
#include "game/Races/DragRaceGameState.h"

namespace DragRacing {

namespace {
// Null covers two cases: no car is referenced, or the car has no state yet.
const Simulation::CarState* StateOf(const Engine::Ref<CarSimulation>& simulation)
{
    const CarSimulation* car = simulation.Get();
    return car ? car->State() : nullptr;
}
} // namespace

bool ControlSkinDataSourceBehaviour::IsValid() const { return StateOf(carSimulation) != nullptr; }

float ControlSkinDataSourceBehaviour::Velocity() const
{
    const auto* state = StateOf(carSimulation);
    return state ? state->Vel : 0;
}

float ControlSkinDataSourceBehaviour::RPM() const
{
    const auto* state = StateOf(carSimulation);
    return state ? state->RPM : 0;
}

std::string ControlSkinDataSourceBehaviour::Gear() const
{
    const auto* state = StateOf(carSimulation);
    const DragRaceGameState* game = _gameState.Get();
    const RaceState race = game ? game->RaceState : RaceState::None;
    // Before the race leaves staging the gear reads neutral, whatever the simulation holds.
    if (!state || race == RaceState::None || race == RaceState::Staging) return "N";
    char digits[16];
    // Gears count from 0 in the state, so 0 is shown as "1". to_chars writes no terminator, hence
    // the string built from both ends.
    const auto end = std::to_chars(digits, digits + sizeof digits, state->Gear + 1).ptr;
    return std::string(digits, end);
}

float ControlSkinDataSourceBehaviour::Nitro() const
{
    const auto* state = StateOf(carSimulation);
    // Once no nitro is left the gauge drops to 0, even if the progress value is not.
    return state && state->NitroLeft > 0 ? state->NitroProgress : 0;
}

bool ControlSkinDataSourceBehaviour::Slip() const
{
    const auto* state = StateOf(carSimulation);
    return state && state->WheelSlip > 0.08f;
}

Simulation::CarSpec ControlSkinDataSourceBehaviour::CarSpec() const
{
    // The type is qualified because the class has a method named CarSimulation that hides it.
    const DragRacing::CarSimulation* car = carSimulation.Get();
    return car ? car->Spec() : Simulation::CarSpec{};
}

Simulation::CarDerived ControlSkinDataSourceBehaviour::CarDerived() const
{
    const DragRacing::CarSimulation* car = carSimulation.Get();
    return car ? car->Derived() : Simulation::CarDerived{};
}

} // namespace DragRacing
