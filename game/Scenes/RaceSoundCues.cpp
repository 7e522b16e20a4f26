/*
 * Turns race state into one-shot sounds. The finish event picks the win or lose sting, while the
 * per-frame poll compares the countdown number and the wheel slip with what it kept from earlier
 * frames, so a held value stays silent. Every cue passes through one helper, which looks up the
 * scene's player at each call and drops the sound if there is none.
 */
#include "game/Scenes/RaceSoundCues.h"

#include "framework/Architecture/AppServiceLocator.h"
#include "framework/Audio/SoundPlayer.h"
#include "game/Game/CarSimulation.h"
#include "game/Races/DragRaceGameSession.h"
#include "game/Races/GameplayScreenPresenterEvents.h"
#include "game/Scenes/GameAudio.h"
#include "game/Torvik/CountdownStartUI.h"

namespace DragRacing::Scenes {

namespace {

void PlayThroughScene(const std::shared_ptr<Korrin::Audio::SoundIdentifier>& sound)
{
    if (auto player = Korrin::Architecture::AppServiceLocator::Instance().Get<Korrin::Audio::SoundPlayer>(
            Korrin::Architecture::ServiceLocatorScope::Scene, GameAudio::SoundPlayerId))
        player->Play(sound);
}

} // namespace

void RaceSoundCues::OnStart()
{
    _finished = UI::GameplayScreenPresenterEvents::OnRaceFinished().SubscribeScoped(
        [](Races::RaceSession*, bool won) { PlayThroughScene(won ? GameAudio::WinSting() : GameAudio::LoseSting()); });
}

void RaceSoundCues::OnUpdate()
{
    CarSimulation* car = PlayerCar.Get();
    if (auto* session = Session.Get())
        if (auto* countdown = session->Countdown.Get()) {
            const bool running = countdown->CurrentState() != Torvik::CountdownStartUI::State::Idle;
            // Idle counts as -1, which makes no sound but is remembered: a run of 3, 2, 1, 0 gives
            // three beeps and then the GO, and a later run starts afresh.
            const int number = running ? countdown->CurrentNumber() : -1;
            if (number != _lastNumber && number >= 0) PlayThroughScene(number > 0 ? GameAudio::CountdownBeep() : GameAudio::CountdownGo());
            _lastNumber = number;
        }
    const Simulation::CarState* state = car ? car->State() : nullptr;
    if (!state) return;
    // A screech when the wheels break loose; again only once they have gripped.
    if (!_spinning && state->WheelSlip > 0.5f) {
        // Between 0.2 and 0.5 the flag holds: slip of 0.6, 0.4, 0.6 screeches once, 0.6, 0.1, 0.6
        // twice.
        _spinning = true;
        PlayThroughScene(GameAudio::TyreScreech());
    } else if (_spinning && state->WheelSlip < 0.2f) {
        _spinning = false;
    }
}

} // namespace DragRacing::Scenes
