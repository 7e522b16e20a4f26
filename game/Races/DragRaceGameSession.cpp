/*
 * Carries a race from staging to finish through events. The launch model's target event leads to
 * the countdown, the countdown's go callback to StartRace, and the simulations' finish events to
 * FinishRace, with state changes going through SetState to the shared game state. CarSimulations
 * must be filled before OnWake, which subscribes just to the cars it finds there.
 */
#include "game/Races/DragRaceGameSession.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "game/Analytics/AnalyticsService.h"

namespace DragRacing {

void DragRaceGameSession::OnWake()
{
    // Clearing first keeps a repeated wake from leaving two subscriptions per car.
    _finishSubscriptions.clear();
    for (const auto& car : CarSimulations)
        if (auto* simulation = car.Get())
            _finishSubscriptions.push_back(simulation->OnRaceFinished.SubscribeScoped([this](CarSimulation* finished) { FinishRace(finished); }));
}

void DragRaceGameSession::OnDestroy()
{
    // The callbacks capture this, so they must be dropped before the session goes away.
    _finishSubscriptions.clear();
    _launchSubscription.Reset();
}

void DragRaceGameSession::Initialize()
{
    for (const auto& car : CarSimulations)
        if (auto* simulation = car.Get()) simulation->BeginStaging();
}

void DragRaceGameSession::StartCountdown()
{
    auto* state = GameState.Get();
    // Later throttle presses stop here: once the state has left None, nothing is armed again.
    if (_countdownStarted || (state && state->RaceState != RaceState::None)) return;
    SetState(RaceState::Staging);

    auto* player = CarSimulations.empty() ? nullptr : CarSimulations.front().Get();
    auto* launch = player ? player->LaunchModel() : nullptr;
    if (!launch) {
        Engine::Log::Error("[DragRaceGameSession] The player's car has no simulation; the countdown can't begin.");
        return;
    }
    _launchSubscription = launch->OnTargetRPMReached.SubscribeScoped([this] { OnLaunchTargetReached(); });
}

void DragRaceGameSession::OnLaunchTargetReached()
{
    _startCounter += 1;
    OnLaunchRPMReached.Raise(_startCounter);
    // With a required count of 1, the first pass raises the event with 1 and goes straight on to
    // the countdown.
    if (_startCounter < FirstRaceLaunchRPMReachedCount) return;
    _launchSubscription.Reset();
    BeginCountdown();
}

void DragRaceGameSession::BeginCountdown()
{
    if (auto analytics = Korrin::Architecture::AppServiceLocator::Instance().Get<Analytics::AnalyticsService>(
            Korrin::Architecture::ServiceLocatorScope::Application))
        analytics->LogOnboardingEvent("CountdownStarted", "");
    _countdownStarted = true;
    auto* countdown = Countdown.Get();
    if (!countdown) {
        // Without the lights the race would wait for ever; start it instead.
        Engine::Log::Error("[DragRaceGameSession] No countdown in the scene; the race starts at once.");
        StartRace();
        return;
    }
    countdown->OnGo = [session = Engine::Ref<DragRaceGameSession>(this)] {
        if (session) session->StartRace();
    };
    countdown->BeginCountdown();
}

void DragRaceGameSession::StartRace()
{
    // Stored before the state change, so listeners to that change already see the new start time.
    if (auto* state = GameState.Get()) state->RaceStartTime = Engine::Time::RealTime();
    SetState(RaceState::Started);
    for (const auto& car : CarSimulations)
        if (auto* simulation = car.Get()) simulation->EndStaging();
}

void DragRaceGameSession::FinishRace(CarSimulation* /*car*/)
{
    // A reference that no longer resolves counts as not finished. When the first of two cars
    // crosses the line this is false, and the second car's event gets past it.
    const bool allFinished = std::all_of(CarSimulations.begin(), CarSimulations.end(), [](const Engine::Ref<CarSimulation>& c) {
        return c && c->Finished();
    });
    if (!allFinished) return;
    auto* state = GameState.Get();
    if (state && state->RaceState == RaceState::Finished) return;
    SetState(RaceState::Finished);
}

void DragRaceGameSession::SetState(RaceState state)
{
    if (auto* gameState = GameState.Get()) gameState->SetRaceState(state);
}

} // namespace DragRacing
