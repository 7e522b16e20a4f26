#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/Torvik/IControlSkinDataSource.h"

namespace DragRacing {

class DragRaceGameState;

// The player's car as the control skin's gauges read it.
class ControlSkinDataSourceBehaviour final : public Engine::Component, public IControlSkinDataSource {
public:
    bool IsValid() const override;
    float Velocity() const override;
    float RPM() const override;
    std::string Gear() const override;
    float Nitro() const override;
    bool Slip() const override;
    Simulation::CarSpec CarSpec() const override;
    Simulation::CarDerived CarDerived() const override;
    DragRacing::CarSimulation* CarSimulation() const override { return carSimulation.Get(); }

    // Set by the scene builder.
    Engine::Ref<DragRacing::CarSimulation> carSimulation;
    Engine::Ref<DragRaceGameState> _gameState;
};

} // namespace DragRacing
