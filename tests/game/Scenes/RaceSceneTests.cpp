#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioFrameClock.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/platform/PlatformServices.h"
#include "framework/Audio/MusicPlayer.h"
#include "game/Game/EngineSound.h"
#include "game/Scenes/GameAudio.h"
#include "tests/support/AudioProbe.h"
#include "engine/input/InputActions.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/Tasks/SerialTasks.h"
#include "framework/Worlds/AdditiveSceneMapHandlerData.h"
#include "engine/io/Gzip.h"
#include "game/Cars/CarVisualizer.h"
#include "game/Races/DragRaceGameSession.h"
#include "game/Races/RaceResultRecord.h"
#include "game/Races/RaceResultSettings.h"
#include "game/Races/RaceSession.h"
#include "game/Scenes/RaceScenes.h"
#include "tests/game/Races/RaceTestWorld.h"

using namespace DragRacing;
using Korrin::Architecture::AppServiceLocator;
using Korrin::Architecture::ServiceLocatorScope;

namespace {

// A whole race without a window: a session from a content race and its seed, the race scene,
// the player's throttle through scripted input, frames until both cars are over the line.
class RaceScene : public Testing::RaceTestWorld {
protected:
    void SetUp() override
    {
        Scenes::RegisterRaceScenes(Runtime());
        auto race = races->FindRace(3);
        auto playerCar = Cars::CarsService(cars).CreareCarData(1);
        auto session = std::make_shared<Races::RaceSession>(race, playerCar, Races::RaceSession::GetSeed(*race), 3, races->Campaign);
        AppServiceLocator::Instance().Register(session, ServiceLocatorScope::Application);
        raceSession = session;
    }

    void StartScene()
    {
        Runtime().LoadScene(Scenes::RaceScene);
        // Start-up ends with the map loaded and both cars staged.
        ASSERT_TRUE(Driver().StepUntil(
            [this] {
                game = AppServiceLocator::Instance().Get<DragRaceGameSession>(ServiceLocatorScope::Scene).get();
                return game && Computer()->Running();
            },
            20));
        game->GameState->OnRaceStateChanged.Subscribe([this](RaceState s) { states.push_back(s); });
    }

    CarSimulation* Player() const { return game->CarSimulations[0].Get(); }
    CarSimulation* Computer() const { return game->CarSimulations[1].Get(); }

    std::shared_ptr<Races::RaceSession> raceSession;
    DragRaceGameSession* game = nullptr;
    std::vector<RaceState> states;
};

} // namespace

TEST_F(RaceScene, StartUpGivesBothPawnsTheirDriversAndCarsAndLoadsTheMap)
{
    StartScene();
    std::vector<std::string> order;
    for (auto* group : Runtime().FindObjectsOfType<Korrin::Tasks::SerialTasks>(true))
        if (group->GetGameObject()->Name() == "StartUp")
            for (auto* child : group->GetGameObject()->Children()) order.push_back(child->Name());
    EXPECT_EQ(order, (std::vector<std::string>{"CreatePlayer", "CreateAI", "InitializeMapHandler", "InitializeSession", "InitializePresenters",
                                        "InitializeWindowManager", "OpenGameplayScreen", "FadeOutTask", "InitializeMusicPlayer",
                                        "InitializeSoundPlayers", "PlayMusic"}));

    EXPECT_EQ(Player()->CarData(), raceSession->PlayerCar);
    EXPECT_EQ(Computer()->CarData(), raceSession->AICar);
    EXPECT_TRUE(Player()->Running() && Computer()->Running()); // staged: engines on, nobody moves
    EXPECT_EQ(Player()->SimContext().State->Pos, 0.0f);
    const auto map = worlds->FindMap(raceSession->MapID);
    ASSERT_TRUE(map);
    auto data = std::dynamic_pointer_cast<Korrin::Worlds::AdditiveSceneMapHandlerData>(map->HandlerData);
    EXPECT_NE(Runtime().GetSceneByName(data->Scene), nullptr);
    EXPECT_EQ(Runtime().ActiveScene()->Name(), Scenes::RaceScene);
    EXPECT_EQ(game->GameState->RaceState, RaceState::None);
}

TEST_F(RaceScene, ARaceRunsFromTheFirstThrottlePressToBothFinishes)
{
    StartScene();
    auto throttle = Engine::InputActions::Current().ThrottleAction;
    Step(30);
    EXPECT_EQ(game->GameState->RaceState, RaceState::None); // staged, waiting for the player

    throttle->Press();
    ASSERT_EQ(states, std::vector<RaceState>{RaceState::Staging});
    throttle->Press(); // a second press changes nothing
    EXPECT_EQ(states.size(), 1u);

    // The engine reaches the launch speed; the countdown runs 3 x 0.6 s of game time to "GO".
    ASSERT_TRUE(Driver().StepUntil([&] { return game->CountdownStarted(); }, 600));
    const double countdownStart = Engine::Time::GameTime();
    EXPECT_EQ(game->GameState->RaceTime, 0.0f);
    ASSERT_TRUE(Driver().StepUntil([&] { return game->GameState->RaceState == RaceState::Started; }, 600));
    EXPECT_NEAR(Engine::Time::GameTime() - countdownStart, 1.8, 2 * Driver().FrameLength());
    EXPECT_EQ(game->Countdown->centerLabel->Text, "GO");

    // The player holds the throttle in first gear; the computer drives its plan and gets there first.
    bool computerFirst = false;
    ASSERT_TRUE(Driver().StepUntil(
        [&] {
            if (Computer()->Finished() && !Player()->Finished() && game->GameState->RaceState == RaceState::Started) computerFirst = true;
            return Player()->Finished() && Computer()->Finished();
        },
        60 * 120));
    EXPECT_TRUE(computerFirst);
    Step(10);
    EXPECT_EQ(states, (std::vector<RaceState>{RaceState::Staging, RaceState::Started, RaceState::Finished}));
    EXPECT_GT(Player()->RaceTime(), Computer()->RaceTime());
    EXPECT_GT(Computer()->RaceTime(), 5.0f);
    EXPECT_GT(game->GameState->RaceTime, 0.0f);

    // The player's run as the online result would report it, digested with the configured constant.
    auto settings = std::make_shared<Races::RaceResultSettings>();
    settings->IntegrityConstant = 424242;
    AppServiceLocator::Instance().Register(settings, ServiceLocatorScope::Application);
    const auto record = Engine::Gzip::Decompress(Races::RaceResultRecord::Serialize(*Player(), raceSession->RaceData->AnalyticsRaceName(), "1.0"));
    float raceTime = 0;
    std::memcpy(&raceTime, record.data() + 8, sizeof raceTime);
    EXPECT_EQ(raceTime, Player()->RaceTime());
    const std::vector<std::uint8_t> body(record.begin(), record.end() - 20);
    const auto digest = Races::RaceResultRecord::ComputeDigest(body, 424242);
    EXPECT_TRUE(std::equal(digest.begin(), digest.end(), record.end() - 20));
}

TEST_F(RaceScene, BothEnginesSoundTheRaceMusicPlaysAndThePlayersEngineRisesWithTheThrottle)
{
    auto& clock = Engine::AudioFrameClock::Current();
    clock.Capture = true;
    StartScene();
    std::vector<EngineSound*> engines = Runtime().FindObjectsOfType<EngineSound>();
    ASSERT_EQ(engines.size(), 2u);
    auto* playerEngine = engines[0]->simulation.Get() == Player() ? engines[0] : engines[1];
    auto* computerEngine = playerEngine == engines[0] ? engines[1] : engines[0];
    EXPECT_FALSE(playerEngine->isOpponent);
    EXPECT_TRUE(computerEngine->isOpponent);
    for (auto* engine : engines) {
        auto* source = engine->GetGameObject()->GetComponent<Engine::AudioSource>();
        ASSERT_TRUE(source && source->Clip());
        EXPECT_EQ(source->Clip()->Name(), "realtime_engine_sound");
        EXPECT_TRUE(source->IsPlaying());
        // Fed into the mixer's sound group, which the settings drive.
        EXPECT_EQ(source->OutputAudioMixerGroup(), Engine::PlatformServices::Current().AudioMixer()->FindMatchingGroups("Sound").at(0));
    }
    auto music = AppServiceLocator::Instance().Get<Korrin::Audio::MusicPlayer>(ServiceLocatorScope::Application);
    ASSERT_TRUE(music);
    ASSERT_TRUE(Driver().StepUntil([&] { return music->_audioSource->Clip() && !music->Crossfading(); }, 300));
    EXPECT_TRUE(music->CurrentHandle() && music->CurrentHandle()->Key() == Scenes::GameAudio::RaceMusic);
    clock.Captured.clear();
    Step(30);
    EXPECT_GT(Testing::AudioProbe::Rms(clock.Captured), 0.01f);

    const float idlePitch = playerEngine->GetGameObject()->GetComponent<Engine::AudioSource>()->Pitch();
    Engine::InputActions::Current().ThrottleAction->Press();
    ASSERT_TRUE(Driver().StepUntil([&] { return game->CountdownStarted(); }, 600));
    EXPECT_GT(playerEngine->GetGameObject()->GetComponent<Engine::AudioSource>()->Pitch(), idlePitch);
}

TEST_F(RaceScene, ReleasingBeforeTheLaunchSpeedStillCountsTheFirstPassLater)
{
    StartScene();
    auto throttle = Engine::InputActions::Current().ThrottleAction;
    int passes = 0;
    game->OnLaunchRPMReached.Subscribe([&](std::int32_t count) { passes = count; });
    throttle->Press();
    Step(2);
    throttle->Release();
    Step(120); // the engine falls back to idle
    EXPECT_EQ(game->GameState->RaceState, RaceState::Staging);
    EXPECT_FALSE(game->CountdownStarted());
    throttle->Press();
    ASSERT_TRUE(Driver().StepUntil([&] { return game->CountdownStarted(); }, 600));
    EXPECT_EQ(passes, 1);
    EXPECT_GT(Player()->SimContext().State->RPM, 4000.0f);
}

TEST_F(RaceScene, AQuickRaceWithoutDriverDataStillRuns)
{
    // The main menu's quick race: only the two cars, no race and no driver settings.
    auto quick = std::make_shared<Races::RaceSession>();
    quick->PlayerCar = raceSession->PlayerCar;
    quick->AICar = raceSession->PlayerCar;
    AppServiceLocator::Instance().Register(quick, ServiceLocatorScope::Application);
    Runtime().LoadScene(Scenes::RaceScene);
    Step(5);
    game = AppServiceLocator::Instance().Get<DragRaceGameSession>(ServiceLocatorScope::Scene).get();
    ASSERT_TRUE(game);
    EXPECT_TRUE(Computer()->Running());
    game->StartCountdown();
    game->StartRace();
    EXPECT_TRUE(Driver().StepUntil([&] { return Computer()->Finished(); }, 60 * 60));
}

TEST_F(RaceScene, TheRaceIsDrawnWithBothCarsOnTheRoadAndTheCountdown)
{
    Engine::FrameRenderer frames(Runtime());
    StartScene();
    // Each pawn's layered car: its body's colour sprite.
    auto bodyOf = [](CarSimulation* car) -> Engine::SpriteRenderer* {
        auto* vis = car->GetGameObject()->GetComponentInChildren<Cars::CarVisualizer>();
        const auto* renderers = vis ? vis->PartSpriteRenderers(Cars::CarDesignLayers::body) : nullptr;
        return renderers && !renderers->empty() ? (*renderers)[0].Get() : nullptr;
    };
    Step(10);
    auto* playerBody = bodyOf(Player());
    auto* computerBody = bodyOf(Computer());
    ASSERT_TRUE(playerBody && computerBody);
    ASSERT_TRUE(playerBody->Sprite && computerBody->Sprite);

    Engine::InputActions::Current().ThrottleAction->Press();
    ASSERT_TRUE(Driver().StepUntil([&] { return game->CountdownStarted(); }, 600));
    Step();
    const auto* countdown = frames.LastFrame().FindBySource(game->Countdown->centerLabel.Get());
    ASSERT_NE(countdown, nullptr);
    EXPECT_EQ(countdown->Text, game->Countdown->centerLabel->Text);
    EXPECT_GT(countdown->IndexCount, 0u);

    ASSERT_TRUE(Driver().StepUntil([&] { return game->GameState->RaceState == RaceState::Started; }, 600));
    const auto startX = frames.LastFrame().FindBySource(playerBody)->Bounds.Center().x;
    Driver().StepSeconds(2.5);
    ASSERT_FALSE(Player()->Finished());
    EXPECT_GT(Player()->SimContext().State->Pos, 5.0f);
    const Engine::Rect screen(0, 0, 1280, 720);
    const auto* player = frames.LastFrame().FindBySource(playerBody);
    const auto* computer = frames.LastFrame().FindBySource(computerBody);
    ASSERT_TRUE(player && computer);
    EXPECT_TRUE(screen.Overlaps(player->Bounds));
    EXPECT_TRUE(screen.Overlaps(computer->Bounds));
    EXPECT_LT(player->Bounds.Center().y, computer->Bounds.Center().y);  // two lanes
    EXPECT_NE(player->Bounds.Center().x, startX);  // the camera follows, the cars move apart or along

    // A picture for a person to look at, kept in the build folder; probed at the player's car.
    ASSERT_TRUE(frames.SaveScreenshot("race_midrace.png"));
    auto pixels = frames.Rasterize();
    const auto at = player->Bounds.Center();
    const Engine::Color paint = pixels->GetPixel(static_cast<int>(at.x), static_cast<int>(player->Bounds.yMin() + player->Bounds.height * 0.3f));
    EXPECT_GT(paint.r, 0.6f);
    EXPECT_LT(paint.g, 0.4f);
}
