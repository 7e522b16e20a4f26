/*
 * Runs whole races without a window and checks what a player would see and hear, from staging
 * through countdown and finish to sound, gauges and lighting. The fixture registers the scenes and
 * an application-wide race session; StartScene then loads the race scene, steps frames until the
 * computer's car runs and keeps a pointer to the scene's game session. From there the tests press
 * the scripted throttle, or write to the live car state, and step frames until a condition holds.
 * Drawing is judged through the renderer's last frame, so a frame has to be stepped after a change
 * before it can be measured.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteShapeController.h"
#include "engine/ui/Image.h"
#include "game/Torvik/DayNightLightingController.h"
#include "game/Torvik/ParallaxLayer.h"
#include "game/Torvik/TachometerUI.h"
#include "tests/game/Races/RaceTestWorld.h"

using namespace DragRacing;
using Korrin::Architecture::AppServiceLocator;
using Korrin::Architecture::ServiceLocatorScope;

namespace {

// A whole race without a window: a session from a content race and its seed, the race scene,
// the player's throttle through scripted input, frames until both cars are over the line.
class RaceScene : public Testing::RaceTestWorld {
protected:
    // The session has to be in the locator before any scene loads, since start-up takes both cars
    // and the map from it. Its seed is derived from the race itself rather than drawn anew in the
    // test.
    void SetUp() override
    {
        Scenes::RegisterRaceScenes(Runtime());
        auto race = races->FindRace(3);
        auto playerCar = Cars::CarsService(cars).CreareCarData(1);
        auto session = std::make_shared<Races::RaceSession>(race, playerCar, Races::RaceSession::GetSeed(*race), 3, races->Campaign);
        AppServiceLocator::Instance().Register(session, ServiceLocatorScope::Application);
        raceSession = session;
    }

    // Returns void because ASSERT_TRUE leaves its function with a bare return. Call it before
    // Player(), Computer() or anything else that reads game.
    void StartScene()
    {
        Runtime().LoadScene(Scenes::RaceScene);
        // Start-up ends with the map loaded and both cars staged.
        ASSERT_TRUE(Driver().StepUntil(
            [this] {
                // The game session is registered in scene scope, so the lookup can give null
                // during the first frames. The null test on the next line has to come before
                // Computer(), which dereferences game.
                game = AppServiceLocator::Instance().Get<DragRaceGameSession>(ServiceLocatorScope::Scene).get();
                return game && Computer()->Running();
            },
            20));
        // Subscribed only once the cars are staged, so states holds just the changes that follow.
        // The tests count on this when they expect Staging as its first entry.
        game->GameState->OnRaceStateChanged.Subscribe([this](RaceState s) { states.push_back(s); });
    }

    // Slot 0 holds the player's car and slot 1 the computer's. Both accessors read game without a
    // check.
    CarSimulation* Player() const { return game->CarSimulations[0].Get(); }
    CarSimulation* Computer() const { return game->CarSimulations[1].Get(); }

    // Shared with the locator. The quick race registers another session in its place but still
    // borrows the player's car from this one.
    std::shared_ptr<Races::RaceSession> raceSession;
    DragRaceGameSession* game = nullptr;
    // Race states in the order they were announced, so comparing the whole vector also catches a
    // repeated or skipped state.
    std::vector<RaceState> states;
};

} // namespace

// Covers the result of start-up: which tasks hang under its group, which car each pawn got, and
// which scenes are loaded.
TEST_F(RaceScene, StartUpGivesBothPawnsTheirDriversAndCarsAndLoadsTheMap)
{
    StartScene();
    // Collects child names in hierarchy order. Adding, renaming or moving a task under StartUp
    // fails here; the moment each task ran is not measured.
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
    // The map is an additive scene, so it must be loaded beside the race scene while the race
    // scene stays the active one.
    EXPECT_NE(Runtime().GetSceneByName(data->Scene), nullptr);
    EXPECT_EQ(Runtime().ActiveScene()->Name(), Scenes::RaceScene);
    EXPECT_EQ(game->GameState->RaceState, RaceState::None);
}

// Follows one race through its state changes, then serializes the player's finished run and checks
// the bytes.
TEST_F(RaceScene, ARaceRunsFromTheFirstThrottlePressToBothFinishes)
{
    StartScene();
    auto throttle = Engine::InputActions::Current().ThrottleAction;
    // Thirty frames without input show that time alone does not leave the None state.
    Step(30);
    EXPECT_EQ(game->GameState->RaceState, RaceState::None); // staged, waiting for the player

    throttle->Press();
    // No frame is stepped between the press and this check, so the change to Staging has to be
    // announced from within Press() itself.
    ASSERT_EQ(states, std::vector<RaceState>{RaceState::Staging});
    throttle->Press(); // a second press changes nothing
    EXPECT_EQ(states.size(), 1u);

    // The engine reaches the launch speed; the countdown runs 3 x 0.6 s of game time to "GO".
    ASSERT_TRUE(Driver().StepUntil([&] { return game->CountdownStarted(); }, 600));
    // Taken on the frame where the countdown is first seen. Start and end are both noticed only at
    // frame boundaries, so each may be up to a frame late, which is why the check of 1.8 s allows
    // two frame lengths.
    const double countdownStart = Engine::Time::GameTime();
    // The race clock must not run during the countdown; it counts from the start signal.
    EXPECT_EQ(game->GameState->RaceTime, 0.0f);
    ASSERT_TRUE(Driver().StepUntil([&] { return game->GameState->RaceState == RaceState::Started; }, 600));
    EXPECT_NEAR(Engine::Time::GameTime() - countdownStart, 1.8, 2 * Driver().FrameLength());
    EXPECT_EQ(game->Countdown->centerLabel->Text, "GO");

    // The player holds the throttle in first gear; the computer drives its plan and gets there first.
    bool computerFirst = false;
    // The order of the finishes is gone once both cars are done, so the condition itself notes it
    // on each frame. It also demands that the state is still Started, which shows that one car
    // finishing does not end the race.
    ASSERT_TRUE(Driver().StepUntil(
        [&] {
            if (Computer()->Finished() && !Player()->Finished() && game->GameState->RaceState == RaceState::Started) computerFirst = true;
            return Player()->Finished() && Computer()->Finished();
        },
        60 * 120));
    EXPECT_TRUE(computerFirst);
    // Gives the session some frames to announce Finished after the second car is over the line,
    // before the list is compared.
    Step(10);
    EXPECT_EQ(states, (std::vector<RaceState>{RaceState::Staging, RaceState::Started, RaceState::Finished}));
    // The slower car has the larger time, so this agrees with the computer having finished first.
    EXPECT_GT(Player()->RaceTime(), Computer()->RaceTime());
    EXPECT_GT(Computer()->RaceTime(), 5.0f);
    EXPECT_GT(game->GameState->RaceTime, 0.0f);

    // The player's run as the online result would report it, digested with the configured constant.
    auto settings = std::make_shared<Races::RaceResultSettings>();
    // Serialize takes no constant as an argument and finds it through these registered settings,
    // so they must be in place before the call. The digest below is recomputed with the same
    // number; change both together.
    settings->IntegrityConstant = 424242;
    AppServiceLocator::Instance().Register(settings, ServiceLocatorScope::Application);
    // The serialized record is gzip data, so offsets count only after decompression: the race time
    // is a float at byte 8, and the last 20 bytes are the digest of everything before them.
    const auto record = Engine::Gzip::Decompress(Races::RaceResultRecord::Serialize(*Player(), raceSession->RaceData->AnalyticsRaceName(), "1.0"));
    float raceTime = 0;
    // Copied byte by byte because a position in a byte buffer need not be aligned for a float. The
    // value is read in the machine's own byte order.
    std::memcpy(&raceTime, record.data() + 8, sizeof raceTime);
    EXPECT_EQ(raceTime, Player()->RaceTime());
    // Cuts off the digest, which cannot cover itself. A record of 100 bytes would give a body of
    // bytes 0 to 79 and a digest in bytes 80 to 99.
    const std::vector<std::uint8_t> body(record.begin(), record.end() - 20);
    const auto digest = Races::RaceResultRecord::ComputeDigest(body, 424242);
    EXPECT_TRUE(std::equal(digest.begin(), digest.end(), record.end() - 20));
}

// Checks the sound in two ways: through the state of the sources and the music player, and by
// measuring the mixed samples themselves.
TEST_F(RaceScene, BothEnginesSoundTheRaceMusicPlaysAndThePlayersEngineRisesWithTheThrottle)
{
    auto& clock = Engine::AudioFrameClock::Current();
    // Capture is switched on before the scene loads, so that the mixed output is being kept by the
    // time it is measured.
    clock.Capture = true;
    StartScene();
    std::vector<EngineSound*> engines = Runtime().FindObjectsOfType<EngineSound>();
    ASSERT_EQ(engines.size(), 2u);
    // Nothing promises the order in which the engines are found, so the player's is picked by the
    // simulation it is bound to and the other one is taken as the computer's.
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
    // Waits for the clip and for the end of the crossfade, so that the handle checked next is the
    // race track and the level no longer changes because of the fade.
    ASSERT_TRUE(Driver().StepUntil([&] { return music->_audioSource->Clip() && !music->Crossfading(); }, 300));
    EXPECT_TRUE(music->CurrentHandle() && music->CurrentHandle()->Key() == Scenes::GameAudio::RaceMusic);
    // Drops what was captured during start-up, so the level covers only the next 30 frames. It is
    // the level of the whole mix and does not tell engines and music apart.
    clock.Captured.clear();
    Step(30);
    EXPECT_GT(Testing::AudioProbe::Rms(clock.Captured), 0.01f);

    // Read before the throttle is touched. When the countdown starts, the engine has reached its
    // launch speed, so the pitch must have risen above this value.
    const float idlePitch = playerEngine->GetGameObject()->GetComponent<Engine::AudioSource>()->Pitch();
    Engine::InputActions::Current().ThrottleAction->Press();
    ASSERT_TRUE(Driver().StepUntil([&] { return game->CountdownStarted(); }, 600));
    EXPECT_GT(playerEngine->GetGameObject()->GetComponent<Engine::AudioSource>()->Pitch(), idlePitch);
}

// A short burst of throttle that never reaches the launch speed must neither start the countdown
// nor be counted as a pass.
TEST_F(RaceScene, ReleasingBeforeTheLaunchSpeedStillCountsTheFirstPassLater)
{
    StartScene();
    auto throttle = Engine::InputActions::Current().ThrottleAction;
    int passes = 0;
    // Keeps the count handed over by the last call rather than counting calls, so 1 at the end
    // means that the session itself numbered the later pass as the first.
    game->OnLaunchRPMReached.Subscribe([&](std::int32_t count) { passes = count; });
    throttle->Press();
    // Two frames of throttle are enough to enter Staging but too short to reach the launch speed.
    Step(2);
    throttle->Release();
    Step(120); // the engine falls back to idle
    // Releasing does not take the race back to None; it stays in Staging, waiting for another
    // press.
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
    // Both cars share one car data object, and the default session is given nothing else.
    // Registering it under the same type and scope makes it the session the scene finds, instead
    // of the one from SetUp.
    quick->PlayerCar = raceSession->PlayerCar;
    quick->AICar = raceSession->PlayerCar;
    AppServiceLocator::Instance().Register(quick, ServiceLocatorScope::Application);
    Runtime().LoadScene(Scenes::RaceScene);
    Step(5);
    // Fetched here because this test does not go through StartScene; for the same reason states
    // stays empty.
    game = AppServiceLocator::Instance().Get<DragRaceGameSession>(ServiceLocatorScope::Scene).get();
    ASSERT_TRUE(game);
    EXPECT_TRUE(Computer()->Running());
    // Starts the race by hand, without throttle or launch speed. The player's car therefore stands
    // still, and only the computer's finish is awaited.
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
    // FindBySource gives the draw command that a component produced in this frame, or null if it
    // drew nothing. The index count shows that the text became geometry and not just a string.
    const auto* countdown = frames.LastFrame().FindBySource(game->Countdown->centerLabel.Get());
    ASSERT_NE(countdown, nullptr);
    EXPECT_EQ(countdown->Text, game->Countdown->centerLabel->Text);
    EXPECT_GT(countdown->IndexCount, 0u);

    ASSERT_TRUE(Driver().StepUntil([&] { return game->GameState->RaceState == RaceState::Started; }, 600));
    // Where the player's car is drawn as the race starts; compared below with its place after 2.5
    // s of driving.
    const auto startX = frames.LastFrame().FindBySource(playerBody)->Bounds.Center().x;
    Driver().StepSeconds(2.5);
    ASSERT_FALSE(Player()->Finished());
    EXPECT_GT(Player()->SimContext().State->Pos, 5.0f);
    const Engine::Rect screen(0, 0, 1280, 720);
    // Looked up again because commands belong to one frame, and many frames have been stepped
    // since the start position was read.
    const auto* player = frames.LastFrame().FindBySource(playerBody);
    const auto* computer = frames.LastFrame().FindBySource(computerBody);
    ASSERT_TRUE(player && computer);
    EXPECT_TRUE(screen.Overlaps(player->Bounds));
    EXPECT_TRUE(screen.Overlaps(computer->Bounds));
    // Screen y grows upwards, so the player's lane is the lower one.
    EXPECT_LT(player->Bounds.Center().y, computer->Bounds.Center().y);  // two lanes
    EXPECT_NE(player->Bounds.Center().x, startX);  // the camera follows, the cars move apart or along

    // A picture for a person to look at, kept in the build folder; probed at the player's car.
    ASSERT_TRUE(frames.SaveScreenshot("race_midrace.png"));
    auto pixels = frames.Rasterize();
    const auto at = player->Bounds.Center();
    // Samples the middle of the car at 30% of its height, on the painted body. With a lower edge
    // at 100 and a height of 80 the point lies at y = 124. The checks below expect a red paint.
    const Engine::Color paint = pixels->GetPixel(static_cast<int>(at.x), static_cast<int>(player->Bounds.yMin() + player->Bounds.height * 0.3f));
    EXPECT_GT(paint.r, 0.6f);
    EXPECT_LT(paint.g, 0.4f);
}

// Measures the same things before and after driving, so the values taken before the throttle press
// must all come from one frame with the car still staged.
TEST_F(RaceScene, GaugesSceneryAndLightingFollowTheCarOnScreen)
{
    Engine::FrameRenderer frames(Runtime());
    StartScene();
    Step(30);  // staged: the needle rests at idle

    auto* needle = Runtime().FindObjectOfType<TachometerUI>()->needle.Get();
    ASSERT_NE(needle, nullptr);
    auto* needleArt = needle->GetGameObject()->GetComponentInChildren<Engine::Image>();
    // The needle's tip: the vertex of its picture farthest from the pivot end.
    auto tip = [&] {
        const auto& list = frames.LastFrame();
        const auto* command = list.FindBySource(needleArt);
        // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a
        // value. The null test after it then leaves with a zero vector.
        EXPECT_NE(command, nullptr);
        if (!command) return Engine::Vector2();
        const auto& v = list.Vertices();
        const auto& idx = list.Indices();
        // Corners from the bottom left, counter-clockwise: 1 and 2 are the far end, 0 and 3 the pivot's.
        const Engine::Vector2 a = v[idx[command->FirstIndex + 1]].Position, b = v[idx[command->FirstIndex + 2]].Position;
        // The quad takes six indices for its two triangles, and the last of them, at offset 5,
        // names corner 3.
        const Engine::Vector2 c = v[idx[command->FirstIndex]].Position, d = v[idx[command->FirstIndex + 5]].Position;
        const Engine::Vector2 end((a.x + b.x) / 2, (a.y + b.y) / 2), base((c.x + d.x) / 2, (c.y + d.y) / 2);
        return Engine::Vector2(base.x + (end.x - base.x) * 0.8f, base.y + (end.y - base.y) * 0.8f);  // well inside the tip
    };
    ASSERT_NE(Runtime().FindObjectOfType<Engine::SpriteShapeController>(), nullptr);  // the road
    // A source that was not drawn is put a million pixels to the left, so that a drawn one near
    // the screen wins the search below.
    auto screenX = [&](const Engine::Object* source) {
        const auto* command = frames.LastFrame().FindBySource(source);
        return command ? command->Bounds.Center().x : -1e6f;
    };
    // A piece of the far layer and a kerb post the camera sees now, nearest the screen's middle.
    auto nearestDrawn = [&](auto accept) {
        Engine::SpriteRenderer* best = nullptr;
        for (auto* each : Runtime().FindObjectsOfType<Engine::SpriteRenderer>())
            if (accept(each) && std::fabs(screenX(each) - 640) < (best ? std::fabs(screenX(best) - 640) : 1e9f)) best = each;
        return best;
    };
    auto* farPiece = nearestDrawn([](Engine::SpriteRenderer* r) {
        const auto* parent = r->GetGameObject()->Parent();
        return parent && parent->Name() == "Far";
    });
    auto* post = nearestDrawn([](Engine::SpriteRenderer* r) { return r->GetGameObject()->Name() == "Roadside"; });
    ASSERT_TRUE(farPiece && post);

    const Engine::Vector2 tipBefore = tip();
    auto pixelsBefore = frames.Rasterize();
    const float farBefore = screenX(farPiece), postBefore = screenX(post);
    // The needle's colour is sampled where its tip rests now; the same pixel is read again after
    // the needle has moved away.
    const Engine::Color needleColour = pixelsBefore->GetPixel(static_cast<int>(tipBefore.x), static_cast<int>(tipBefore.y));
    Engine::InputActions::Current().ThrottleAction->Press();
    ASSERT_TRUE(Driver().StepUntil([&] { return game->GameState->RaceState == RaceState::Started; }, 900));
    Driver().StepSeconds(1.5);
    const Engine::Vector2 tipAfter = tip();
    auto pixelsAfter = frames.Rasterize();
    ASSERT_TRUE(frames.SaveScreenshot("race_gauges_day.png"));
    // The needle has swung: its old tip is no longer drawn in its colour.
    EXPECT_GT(std::hypot(tipAfter.x - tipBefore.x, tipAfter.y - tipBefore.y), 2.0f);
    const Engine::Color oldSpot = pixelsAfter->GetPixel(static_cast<int>(tipBefore.x), static_cast<int>(tipBefore.y));
    EXPECT_GT(needleColour.r, 0.7f);
    EXPECT_LT(oldSpot.r, 0.7f);
    // The far scenery slides back slower than the posts on the road's kerb.
    const float farMoved = farBefore - screenX(farPiece), postMoved = postBefore - screenX(post);
    EXPECT_GT(postMoved, 0);
    EXPECT_LT(std::fabs(farMoved), postMoved * 0.5f);

    // Nitro flames only while nitro burns.
    Engine::ParticleSystem* flame = nullptr;
    for (auto* each : Player()->GetGameObject()->GetComponentsInChildren<Engine::ParticleSystem>(true))
        if (each->GetGameObject()->Name() == "Flame") flame = each;
    ASSERT_NE(flame, nullptr);
    EXPECT_EQ(frames.LastFrame().FindBySource(flame), nullptr);
    // A bottle lit as the nitro model lights it (this car is still in first gear, below the gear
    // the driver may fire it in).
    auto* burning = const_cast<Simulation::CarState*>(Player()->State());
    burning->NitroLeft = 0.6f;
    burning->NitroActive = true;
    // Some frames for the flame's particles and the first afterimages to appear.
    Step(12);
    ASSERT_TRUE(frames.SaveScreenshot("race_nitro.png"));
    // Afterimages of the car peel off behind it while nitro burns.
    int afterimages = 0;
    // An afterimage counts only while its renderer is enabled and its parent is one of the objects
    // whose names begin with Ghost_.
    for (auto* each : Player()->GetGameObject()->GetComponentsInChildren<Engine::SpriteRenderer>())
        if (each->Enabled() && each->GetGameObject()->Parent()->Name().starts_with("Ghost_")) ++afterimages;
    EXPECT_GT(afterimages, 0);
    const auto* drawn = frames.LastFrame().FindBySource(flame);
    ASSERT_NE(drawn, nullptr);
    const auto flameAt = drawn->Bounds.Center();
    const Engine::Color flamePixel = frames.Rasterize()->GetPixel(static_cast<int>(flameAt.x), static_cast<int>(flameAt.y));
    EXPECT_GT(flamePixel.b, 0.8f);  // the flame's blue
    EXPECT_LT(flamePixel.r, 0.6f);
    // The test does not clear the flag itself; the simulation has to use up the 0.6 and switch
    // nitro off.
    ASSERT_TRUE(Driver().StepUntil([&] { return !Player()->State()->NitroActive; }, 60 * 5));  // spent
    // Particles already in the air live on after nitro ends, so they get time to die before the
    // flame must be gone from the frame.
    Step(40);
    EXPECT_EQ(frames.LastFrame().FindBySource(flame), nullptr);

    // The same spot of sky at midnight is darker than at noon.
    auto* lighting = Runtime().FindObjectOfType<DayNightLightingController>();
    ASSERT_NE(lighting, nullptr);
    // A fixed point near the top of the 720-pixel screen, well above the road.
    const int skyX = 1000, skyY = 650;
    const Engine::Color day = frames.Rasterize()->GetPixel(skyX, skyY);
    lighting->ApplyLighting(0);
    // The new lighting shows only in a newly drawn frame. The limit is on the sum of the channels:
    // if the day pixel adds up to 2.0, the night pixel must stay below 1.2.
    Step();
    ASSERT_TRUE(frames.SaveScreenshot("race_gauges_night.png"));
    const Engine::Color night = frames.Rasterize()->GetPixel(skyX, skyY);
    EXPECT_LT(night.r + night.g + night.b, 0.6f * (day.r + day.g + day.b));
}
