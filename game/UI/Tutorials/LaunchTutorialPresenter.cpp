/*
 * Runs the launch hint until the first campaign race is done. Initialize finds the launch model,
 * subscribes to the session and shows the hand and the dial arrow; reaching the launch RPM hides
 * the hand, and the race start hides the whole view. Each update picks the message by the launch
 * model's current zone.
 */
#include "game/UI/Tutorials/LaunchTutorialPresenter.h"

#include "game/Races/Onboarding.h"

namespace DragRacing::UI::Tutorials {

void LaunchTutorialPresenter::Initialize()
{
    PresenterOf::Initialize();
    const Onboarding* onboarding = Onboarding::Instance();
    // Returning here leaves the launch model null, which also keeps OnUpdate idle.
    if (!onboarding || onboarding->FirstCampaignRaceIsDone()) return;
    CarSimulation* car = _carSimulation.Get();
    _launchModel = car ? car->LaunchModel() : nullptr;
    if (DragRaceGameSession* session = _gameSession.Get()) {
        _launchRpmReached = session->OnLaunchRPMReached.SubscribeScoped([this](std::int32_t count) {
            _messageIndex = count;
            if (auto* view = View()) view->SetHandShowState(false);
        });
        if (auto* state = session->GameState.Get())
            _raceState = state->OnRaceStateChanged.SubscribeScoped([this](RaceState raceState) {
                if (raceState != RaceState::Started) return;
                HideView();
                if (auto* view = View()) view->SetDialArrow(false, _launchModel ? _launchModel->TargetRPM() : 0);
            });
    }
    ShowView();
    if (auto* view = View()) {
        view->SetHandShowState(true);
        view->SetDialArrow(true, _launchModel ? _launchModel->TargetRPM() : 0);
    }
}

void LaunchTutorialPresenter::Deinitialize()
{
    _launchRpmReached.Reset();
    _raceState.Reset();
    PresenterOf::Deinitialize();
}

void LaunchTutorialPresenter::OnUpdate()
{
    auto* view = View();
    if (!_launchModel || !view) return;
    // Outside the good zone entry 0 is shown; inside, the entry of the last reported count, so a
    // count of 2 shows entry 2.
    const std::size_t index = _launchModel->InGoodRPMZone() ? static_cast<std::size_t>(_messageIndex) : 0;
    // A count past the list leaves the previous message up.
    if (_messageIndex >= 0 && index < _messages.size()) view->SetMessage(_messages[index]);
}

} // namespace DragRacing::UI::Tutorials
