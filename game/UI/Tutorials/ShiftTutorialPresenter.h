#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/ScopedSubscription.h"
#include "engine/input/InputAction.h"
#include "framework/Architecture/MVP/PresenterOf.h"
#include "game/Game/CarSimulation.h"
#include "game/Races/DragRaceGameSession.h"
#include "game/UI/Tutorials/IShiftTutorialView.h"

namespace DragRacing::UI::Tutorials {

// While the shift tutorial is required: the dial arrow marks each gear's shift target, the
// hints say where and when to shift, down-shifts are unavailable, and in the onboarding's first
// race shift-up only works from the good zone on and the race stands still at the target until
// the player shifts.
class ShiftTutorialPresenter final : public Korrin::Architecture::MVP::PresenterOf<IShiftTutorialView> {
public:
    // Set by the scene builder.
    Engine::Ref<CarSimulation> _carSim;
    Engine::Ref<DragRaceGameSession> _gameSession;
    std::shared_ptr<Engine::InputAction> _shiftUpAction;
    std::shared_ptr<Engine::InputAction> _shiftDownAction;

protected:
    // Runs after the player controller has taken over its car (its takeover enables the shift
    // actions; the presenters are initialised later in the race's start-up).
    void Initialize() override;
    void Deinitialize() override;
    void OnUpdate() override;

private:
    void Shifted(const Simulation::ShiftEventData& shift);

    DragRacing::OnboardingModel* _onboardingModel = nullptr;
    Simulation::ShiftModel* _shiftModel = nullptr;
    bool _required = false;
    bool _firstRace = false;
    Engine::ScopedSubscription _raceState, _goodZone, _recommended, _perfectLeft, _shifted, _shiftUpPerformed;
};

} // namespace DragRacing::UI::Tutorials
