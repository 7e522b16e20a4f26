/*
 * Turns race, engine and shift events into hint changes on the view, while the frame update feeds
 * the arrow the current target. Initialize makes all the subscriptions and sets the input actions'
 * starting state. In the first race shift-up cycles through disabled, enabled at the good zone,
 * and disabled again after the shift.
 */
#include "game/UI/Tutorials/ShiftTutorialPresenter.h"

#include <cmath>

#include "engine/core/Time.h"
#include "game/Races/Onboarding.h"

namespace DragRacing::UI::Tutorials {

void ShiftTutorialPresenter::Initialize()
{
    PresenterOf::Initialize();
    const Onboarding* onboarding = Onboarding::Instance();
    // Leaving here keeps _required false and makes no subscription, so OnUpdate does nothing and
    // the input actions stay as they were.
    if (!onboarding || !onboarding->IsShiftTutorialRequired()) return;
    _required = true;
    _firstRace = onboarding->IsFirstRace();
    CarSimulation* car = _carSim.Get();
    _onboardingModel = car ? car->OnboardingModel() : nullptr;
    _shiftModel = car ? car->ShiftModel() : nullptr;
    if (auto* session = _gameSession.Get(); session && session->GameState)
        _raceState = session->GameState->OnRaceStateChanged.SubscribeScoped([this](RaceState state) {
            if (state != RaceState::Started) return;
            ShowView();
            if (auto* view = View()) {
                view->SetDialArrowState(true);
                view->SetShiftHereState(true);
            }
        });
    if (_onboardingModel) {
        _goodZone = _onboardingModel->OnGoodZoneReached.SubscribeScoped([this] {
            if (_shiftUpAction) _shiftUpAction->Enable();
        });
        _recommended = _onboardingModel->OnShiftIsRecommended.SubscribeScoped([this] {
            if (auto* view = View()) view->SetHandShowState(true);
            // A time scale of 0 holds the race; the shift-up handler below sets it back to 1.
            if (_firstRace) Engine::Time::SetTimeScale(0);
        });
        _perfectLeft = _onboardingModel->OnPerfectZoneLeft.SubscribeScoped([this] {
            if (auto* view = View()) {
                view->SetShiftHereState(false);
                view->SetShiftNowState(true);
            }
        });
    }
    if (_shiftModel) _shifted = _shiftModel->OnShifted.SubscribeScoped([this](const Simulation::ShiftEventData& shift) { Shifted(shift); });
    if (_shiftUpAction) {
        if (_firstRace) _shiftUpAction->Disable();
        _shiftUpPerformed = _shiftUpAction->OnPerformed.SubscribeScoped([] {
            // Only a stopped clock is restarted, so a shift made at another time scale leaves that
            // scale alone.
            if (std::fabs(Engine::Time::TimeScale()) < 1e-6) Engine::Time::SetTimeScale(1);
        });
    }
    if (_shiftDownAction) _shiftDownAction->Disable();
}

void ShiftTutorialPresenter::Deinitialize()
{
    // The handlers capture this, so they are dropped before the base class tears down.
    for (auto* subscription : {&_raceState, &_goodZone, &_recommended, &_perfectLeft, &_shifted, &_shiftUpPerformed}) subscription->Reset();
    PresenterOf::Deinitialize();
}

void ShiftTutorialPresenter::OnUpdate()
{
    if (!_required) return;
    const CarSimulation* car = _carSim.Get();
    const Simulation::CarState* state = car ? car->State() : nullptr;
    auto* view = View();
    if (state && view) view->SetDialArrowRPM(state->TargetRPM);
}

void ShiftTutorialPresenter::Shifted(const Simulation::ShiftEventData& shift)
{
    // Only up-shifts move the tutorial on.
    if (shift.Direction == -1) return;
    if (auto* view = View()) {
        view->SetHandShowState(false);
        view->SetShiftNowState(false);
        // Shifts from gears 0 and 1 bring "shift here" back for the next gear; from gear 2 on it
        // stays hidden.
        view->SetShiftHereState(shift.FromGear < 2);
    }
    if (_firstRace && _shiftUpAction) _shiftUpAction->Disable();
}

} // namespace DragRacing::UI::Tutorials
