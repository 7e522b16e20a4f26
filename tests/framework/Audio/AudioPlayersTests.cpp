/*
 * Runs the music and sound players against real engine audio, stepping frames by hand and checking
 * source state, asset handle releases and captured output. Music goes through one looping source
 * that crossfades between clips and owns the handle of the clip it plays. Sounds are looked up in
 * a list, loaded on first use, cached and played as overlapping one-shots. The task components
 * reach both kinds of player through the service locator, so a player has to be registered before
 * they have any effect.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioFrameClock.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "framework/Audio/AudioMixerSource.h"
#include "framework/Audio/InitializeMusicPlayer.h"
#include "framework/Audio/InitializeSoundPlayers.h"
#include "framework/Audio/LinkedToAudioMixerSource.h"
#include "framework/Audio/MusicPlayer.h"
#include "framework/Audio/PlayMusic.h"
#include "framework/Audio/PlaySound.h"
#include "framework/Audio/SoundPlayer.h"
#include "framework/Audio/StopMusic.h"
#include "tests/support/AudioProbe.h"
#include "tests/support/EngineFixture.h"

using namespace Korrin::Audio;
using Korrin::Architecture::AppServiceLocator;
using Korrin::Architecture::ServiceLocatorScope;
using Testing::AudioProbe;

namespace {

// Builds a 48 kHz tone without touching the asset system. With a peak of 0.3 its RMS is about
// 0.21, which gives the loudness checks a known level to compare with.
std::shared_ptr<Engine::AudioClip> Sine(float hz, float seconds = 1.0f)
{
    std::vector<float> samples(static_cast<size_t>(seconds * 48000));
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = 0.3f * float(std::sin(2 * M_PI * hz * double(i) / 48000));
    return Engine::AudioClip::FromSamples("sine", 1, 48000, std::move(samples));
}

class AudioPlayersTest : public Testing::EngineFixture {
protected:
    // The locator is reached through a static instance and outlives a single test, so it is
    // cleared on both sides to keep one test's players out of the next.
    AudioPlayersTest() { AppServiceLocator::Instance().Clear(); }
    ~AudioPlayersTest() override { AppServiceLocator::Instance().Clear(); }

    // The blend is the length of the whole crossfade in seconds; the clip changes halfway through
    // it. Fields are filled in by hand, and a missing curve leaves the player to its own volume
    // handling.
    MusicPlayer* MakeMusicPlayer(float blend, std::optional<Engine::Curve> curve = std::nullopt)
    {
        auto* object = Engine::GameObject::Create("Music");
        auto* source = object->AddComponent<Engine::AudioSource>();
        source->SetLoop(true);
        auto* player = object->AddComponent<MusicPlayer>();
        player->_audioSource = source;
        player->_blendDuration = blend;
        player->_blendVolumeCurve = std::move(curve);
        return player;
    }
    // A real load of a shipped track, finished.
    MusicPlayer::ClipHandle Loaded(const char* key = "audio/music/menu_loop")
    {
        auto handle = Engine::Assets::Current().LoadAudioClipAsync(key);
        // The load completes during a frame step, so Result() is not read before this.
        Step();
        EXPECT_TRUE(handle.Result()) << key;
        return handle;
    }
    Engine::AudioSource* SourceOf(MusicPlayer* player) { return player->_audioSource.Get(); }
};

} // namespace

TEST_F(AudioPlayersTest, TheFirstTrackStartsAtTheMidpointOnceRealTimeHasPassed)
{
    // A dip to silence at the middle of the crossfade.
    auto* player = MakeMusicPlayer(2, Engine::Curve{{0, 1}, {0.5f, 0}, {1, 1}});
    auto handle = Loaded();
    auto clip = handle.Result();
    player->Play(clip, handle);
    // The clip changes only when progress is above one half. At exactly 0.5 the source is still
    // empty while the curve already reads its dip of 0.
    EXPECT_EQ(SourceOf(player)->Clip(), nullptr); // the first step: progress exactly one half
    EXPECT_FLOAT_EQ(SourceOf(player)->Volume(), 0);
    // Progress starts from one half because there is no old clip to fade out, so 1 s of the 2 s
    // blend remains from here.
    const double started = Engine::Time::RealTime();
    Step();
    EXPECT_EQ(SourceOf(player)->Clip(), clip);
    EXPECT_TRUE(SourceOf(player)->IsPlaying());
    ASSERT_TRUE(player->CurrentHandle());
    EXPECT_TRUE(player->CurrentHandle()->SameLoad(handle));
    EXPECT_TRUE(Driver().StepUntil([&] { return !player->Crossfading(); }, 200));
    EXPECT_NEAR(Engine::Time::RealTime() - started, 1.0, 0.05); // half of a 2 s blend
    EXPECT_FLOAT_EQ(SourceOf(player)->Volume(), 1);
}

TEST_F(AudioPlayersTest, TheCrossfadeSwitchesAtTheFirstProgressAboveOneHalfAndReleasesEachHandleOnce)
{
    auto* player = MakeMusicPlayer(1);
    auto first = Loaded("audio/music/menu_loop");
    player->Play(first.Result(), first);
    Driver().StepUntil([&] { return !player->Crossfading(); });
    auto second = Loaded("audio/music/race_loop");
    player->Play(second.Result(), second);
    const double started = Engine::Time::RealTime();
    // While the old clip is still on the source, no more than half of the 1 s blend may have
    // passed and its handle has to stay unreleased. The 1e-9 only absorbs rounding in the clock.
    while (SourceOf(player)->Clip() == first.Result()) {
        EXPECT_LE(Engine::Time::RealTime() - started, 0.5 + 1e-9);
        EXPECT_EQ(first.Load()->Releases, 0);
        Step();
    }
    EXPECT_GT(Engine::Time::RealTime() - started, 0.5);
    EXPECT_EQ(SourceOf(player)->Clip(), second.Result());
    EXPECT_EQ(first.Load()->Releases, 1);
    Driver().StepUntil([&] { return !player->Crossfading(); });
    // The second handle now belongs to the clip being played, so it is held until Stop().
    EXPECT_EQ(second.Load()->Releases, 0);
    player->Stop();
    EXPECT_EQ(SourceOf(player)->Clip(), nullptr);
    EXPECT_FALSE(SourceOf(player)->IsPlaying());
    // A repeated Stop() and the destruction that follows both find nothing left to release, which
    // the final counts of 1 confirm.
    player->Stop();
    Engine::Object::Destroy(player->GetGameObject());
    Step();
    EXPECT_EQ(first.Load()->Releases, 1);
    EXPECT_EQ(second.Load()->Releases, 1);
}

TEST_F(AudioPlayersTest, ASecondTrackDuringACrossfadeCancelsItAndReleasesTheFirstPendingHandle)
{
    auto* player = MakeMusicPlayer(1);
    auto playing = Loaded("audio/music/menu_loop");
    player->Play(playing.Result(), playing);
    Driver().StepUntil([&] { return !player->Crossfading(); });
    auto cancelled = Loaded("audio/music/race_loop");
    player->Play(cancelled.Result(), cancelled);
    // The three steps have to end before the halfway switch, so that race_loop is still pending
    // and menu_loop is still on the source.
    Step(3);
    auto next = Loaded("audio/effects/win_sting");
    player->Play(next.Result(), next);
    // The pending handle is released inside Play() itself, as its clip will never reach the
    // source.
    EXPECT_EQ(cancelled.Load()->Releases, 1);
    EXPECT_EQ(playing.Load()->Releases, 0); // still heard until the new clip takes over
    Driver().StepUntil([&] { return SourceOf(player)->Clip() == next.Result(); });
    EXPECT_EQ(playing.Load()->Releases, 1);
    EXPECT_EQ(cancelled.Load()->Releases, 1);
}

TEST_F(AudioPlayersTest, RequestingThePlayingTrackKeepsItAndReleasesTheNewHandle)
{
    auto* player = MakeMusicPlayer(1);
    auto first = Loaded();
    player->Play(first.Result(), first);
    Driver().StepUntil([&] { return !player->Crossfading(); });
    auto again = Loaded(); // the same clip, shared by the cache
    ASSERT_EQ(again.Result(), first.Result());
    // This handle is a separate load that shares the clip. The player keeps the handle it already
    // owns and gives the new one back at once, so the caller need not release it in either case.
    player->Play(again.Result(), again);
    EXPECT_FALSE(player->Crossfading());
    EXPECT_EQ(again.Load()->Releases, 1);
    EXPECT_TRUE(player->CurrentHandle()->SameLoad(first));
    EXPECT_TRUE(SourceOf(player)->IsPlaying());
}

TEST_F(AudioPlayersTest, AZeroBlendSwitchesOnTheNextFrameAndTheCurveIsReadInsideItsRange)
{
    // Beyond 1 the curve climbs: an overshooting last step must not read it there.
    auto* player = MakeMusicPlayer(0, Engine::Curve{{0, 1}, {1, 0.5f}, {2, 4}});
    auto clip = Sine(300);
    player->Play(clip);
    // Even with no blend time, Play() leaves the source alone; the switch waits for the next step.
    EXPECT_EQ(SourceOf(player)->Clip(), nullptr);
    Step();
    EXPECT_EQ(SourceOf(player)->Clip(), clip);
    // The curve's value at 1 is 0.5. Reading it any further along would give a louder result, on
    // the way up to 4.
    EXPECT_FLOAT_EQ(SourceOf(player)->Volume(), 0.5f);
    Step();
    EXPECT_FALSE(player->Crossfading());
}

TEST_F(AudioPlayersTest, StopMusicFadesToSilenceAndTheTasksFindTheRegisteredPlayer)
{
    auto* player = MakeMusicPlayer(0.5f);
    auto* tasks = Engine::GameObject::Create("Tasks");
    auto* init = tasks->AddComponent<InitializeMusicPlayer>();
    init->Activate();
    EXPECT_EQ(AppServiceLocator::Instance().Get<MusicPlayer>(ServiceLocatorScope::Application).get(), player);
    // A living registered player is kept.
    auto* other = MakeMusicPlayer(1);
    init->Restart();
    init->Activate();
    EXPECT_EQ(AppServiceLocator::Instance().Get<MusicPlayer>(ServiceLocatorScope::Application).get(), player);
    (void)other;

    auto* play = Engine::GameObject::Create("Play")->AddComponent<PlayMusic>();
    play->_clips = {AssetUtils::AssetReference("audio/music/race_loop")};
    Korrin::Tasks::BaseTask::ActivateGuarded(play);
    // Two waits are needed: the task first has to finish loading the clip, and only then does the
    // player's crossfade run to its end.
    Driver().StepUntil([&] { return play->State() != Korrin::Tasks::State::Inprogress; });
    Driver().StepUntil([&] { return !player->Crossfading(); });
    ASSERT_TRUE(SourceOf(player)->Clip());
    EXPECT_EQ(SourceOf(player)->Clip()->LengthFrames() > 0, true);
    ASSERT_TRUE(player->CurrentHandle());

    Engine::GameObject::Create("Stop")->AddComponent<StopMusic>()->Activate();
    // The task fades out over the blend time, whereas a direct Stop() empties the source at once.
    // The clip and its handle are dropped by the time the fade ends.
    EXPECT_TRUE(player->Crossfading());
    Driver().StepUntil([&] { return !player->Crossfading(); });
    EXPECT_EQ(SourceOf(player)->Clip(), nullptr);
    EXPECT_FALSE(player->CurrentHandle());
}

TEST_F(AudioPlayersTest, AFailedMusicLoadLeavesTheMusicPlaying)
{
    auto* player = MakeMusicPlayer(0.5f);
    AppServiceLocator::Instance().Register<MusicPlayer>(player, ServiceLocatorScope::Application);
    auto playing = Loaded();
    player->Play(playing.Result(), playing);
    Driver().StepUntil([&] { return !player->Crossfading(); });
    // Makes the load of this one key fail, while the track already playing stays loaded.
    Engine::Assets::Current().FailingKeys.insert("audio/music/race_loop");
    auto* play = Engine::GameObject::Create("Play")->AddComponent<PlayMusic>();
    play->_clips = {AssetUtils::AssetReference("audio/music/race_loop")};
    Korrin::Tasks::BaseTask::ActivateGuarded(play);
    Step(3);
    // A failed load still ends the task as Success, and no crossfade is started.
    EXPECT_EQ(play->State(), Korrin::Tasks::State::Success);
    EXPECT_FALSE(player->Crossfading());
    EXPECT_EQ(SourceOf(player)->Clip(), playing.Result());
}

TEST_F(AudioPlayersTest, MusicOnAPersistentObjectSurvivesASceneChange)
{
    LoadScene("First", [this](Engine::SceneInstance&) {
        auto* player = MakeMusicPlayer(0.1f);
        // Only the player's object is kept across scenes. The Init object made below stays an
        // ordinary part of the first scene.
        Engine::Runtime::Current().DontDestroyOnLoad(player->GetGameObject());
        Engine::GameObject::Create("Init")->AddComponent<InitializeMusicPlayer>();
    });
    Engine::Runtime::Current().FindObjectOfType<InitializeMusicPlayer>()->Activate();
    auto player = AppServiceLocator::Instance().Get<MusicPlayer>(ServiceLocatorScope::Application);
    ASSERT_TRUE(player);
    player->Play(Sine(200));
    Step(10);
    LoadScene("Second", [](Engine::SceneInstance&) {});
    Step(2);
    // Looked up afresh after the change, to prove that the application-scope registration still
    // leads to a living player.
    player = AppServiceLocator::Instance().Get<MusicPlayer>(ServiceLocatorScope::Application);
    ASSERT_TRUE(player);
    EXPECT_TRUE(player->_audioSource->IsPlaying());
}

namespace {

class SoundPlayerTest : public AudioPlayersTest {
protected:
    // The three identifiers cover the lookup cases: click is listed twice, empty is listed without
    // any clip, and other is not in the list at all.
    std::shared_ptr<SoundIdentifier> click = std::make_shared<SoundIdentifier>();
    std::shared_ptr<SoundIdentifier> other = std::make_shared<SoundIdentifier>();
    std::shared_ptr<SoundIdentifier> empty = std::make_shared<SoundIdentifier>();

    // The list has indices 0 to 2: the given clip at volume 0.5, the sting, and a sound without
    // clips. Index 1 repeats the identifier of index 0, so the sting can be reached by its index
    // only.
    SoundPlayer* MakeSoundPlayer(const char* clipKey = "audio/effects/button_click")
    {
        auto list = std::make_shared<SoundList>();
        list->Sounds = {SoundData{click, {AudioClipSettings{AssetUtils::AssetReference(clipKey), 0.5f}}},
                        SoundData{click, {AudioClipSettings{AssetUtils::AssetReference("audio/effects/lose_sting"), 1}}},
                        SoundData{empty, {}}};
        auto* object = Engine::GameObject::Create("Sounds");
        auto* source = object->AddComponent<Engine::AudioSource>();
        // The object is switched off while the player is added and filled in, so that the player
        // becomes active with its source, list and locator ID already set.
        object->SetActive(false);
        auto* player = object->AddComponent<SoundPlayer>();
        player->_audioSource = source;
        player->_soundList = list;
        player->ServiceLocatorId = "UI";
        object->SetActive(true);
        return player;
    }
};

} // namespace

TEST_F(SoundPlayerTest, TwoQuickPlaysLoadTheClipOnceAndOverlap)
{
    auto* player = MakeSoundPlayer();
    player->Play(click);
    player->Play(click);
    // The second play joins the load started by the first, so one request is pending, yet both
    // plays are heard once it completes.
    EXPECT_EQ(Engine::Assets::Current().PendingCount(), 1u);
    Step();
    EXPECT_EQ(player->_audioSource->OneShotsPlaying(), 2);
    EXPECT_EQ(player->CachedClipCount(), 1u);
    // Repeated identifiers: the first sound of the list wins (the click, not the sting).
    EXPECT_EQ(player->CachedHandle("audio/effects/lose_sting"), nullptr);
    // Unknown identifiers, sounds without variants and indices out of range play nothing.
    player->Play(other);
    player->Play(empty);
    // The list holds three sounds, so -1 and 3 lie just outside its valid range of 0 to 2.
    player->Play(-1);
    player->Play(3);
    Step();
    EXPECT_EQ(Engine::Assets::Current().PendingCount(), 0u);
    player->Play(1);
    Step();
    // The click loaded earlier and the sting just played by index make two entries.
    EXPECT_EQ(player->CachedClipCount(), 2u);
}

TEST_F(SoundPlayerTest, AFailedClipLoadDropsItsCacheEntryAndIsReleasedOnce)
{
    Engine::Assets::Current().FailingKeys.insert("audio/effects/button_click");
    auto* player = MakeSoundPlayer();
    player->Play(click);
    // Two plays now wait on the same failing load, which still has to be released once and not
    // once for each play.
    player->Play(click);
    const auto* cached = player->CachedHandle("audio/effects/button_click");
    ASSERT_TRUE(cached);
    // Keeps hold of the load itself, because the step below removes the cache entry that cached
    // points to.
    const auto load = cached->Load();
    Step();
    EXPECT_EQ(load->Releases, 1);
    EXPECT_EQ(player->CachedHandle("audio/effects/button_click"), nullptr);
    EXPECT_EQ(player->_audioSource->OneShotsPlaying(), 0);
    // The next play loads again, and now succeeds.
    Engine::Assets::Current().FailingKeys.clear();
    player->Play(click);
    Step();
    EXPECT_EQ(player->_audioSource->OneShotsPlaying(), 1);
}

TEST_F(SoundPlayerTest, DelayedPlaysWaitScaledTimeAndDestroyReleasesTheCache)
{
    auto* player = MakeSoundPlayer();
    player->_defaultDelay = 0.5f;
    player->PlayDelayed(1); // the sting, long enough to be still playing
    Driver().StepSeconds(0.4);
    // After 0.4 s of the 0.5 s delay nothing is cached: loading starts when the delay is over, not
    // when the play is requested.
    EXPECT_EQ(player->CachedClipCount(), 0u);
    Driver().StepSeconds(0.2);
    // The delay has run out by 0.6 s; this extra step lets the load it started complete.
    Step();
    EXPECT_EQ(player->_audioSource->OneShotsPlaying(), 1);
    // Taken before the player is destroyed, so the release count can still be read after its cache
    // is gone.
    const auto load = player->CachedHandle("audio/effects/lose_sting")->Load();
    Engine::Object::Destroy(player->GetGameObject());
    Step();
    EXPECT_EQ(load->Releases, 1);
}

TEST_F(SoundPlayerTest, PlaySoundFindsTheRegisteredPlayer)
{
    auto* player = MakeSoundPlayer();
    auto* button = Engine::GameObject::Create("Button")->AddComponent<PlaySound>();
    button->_serviceLocatorId = "UI";
    button->_soundIdentifier = click;
    button->Play(); // nothing registered yet
    Step();
    EXPECT_EQ(player->CachedClipCount(), 0u);
    Engine::GameObject::Create("Init")->AddComponent<InitializeSoundPlayers>()->Activate();
    // The player is registered for the scene under its own ServiceLocatorId, "UI", which has to
    // equal the button's _serviceLocatorId for Play() to find it.
    EXPECT_EQ(AppServiceLocator::Instance().Get<SoundPlayer>(ServiceLocatorScope::Scene, "UI").get(), player);
    button->Play();
    Step();
    EXPECT_EQ(player->_audioSource->OneShotsPlaying(), 1);
}

TEST_F(SoundPlayerTest, MutingTheSoundGroupSilencesEffectsButNotMusic)
{
    auto mixer = std::make_shared<Engine::AudioMixer>();
    Engine::GameObject::Create("Mixer")->AddComponent<AudioMixerSource>()->_audioMixer = mixer;
    auto* effects = MakeSoundPlayer("audio/effects/tyre_screech");
    effects->_audioSource->SetOutputAudioMixerGroup(std::make_shared<Engine::AudioMixerGroup>("Sound"));
    // The blend is kept very short so that the music is already on the source when loudness()
    // starts to measure.
    auto* music = MakeMusicPlayer(0.01f);
    music->_audioSource->SetOutputAudioMixerGroup(std::make_shared<Engine::AudioMixerGroup>("Music"));
    music->GetGameObject()->AddComponent<LinkedToAudioMixerSource>()->_audioSource = music->_audioSource;
    Step(); // both start and are routed into the mixer
    // The source ends up with the mixer's own group of the same name, not the separate group
    // object assigned above.
    EXPECT_EQ(effects->_audioSource->OutputAudioMixerGroup(), mixer->FindMatchingGroups("Sound").at(0));
    EXPECT_EQ(music->_audioSource->OutputAudioMixerGroup(), mixer->FindMatchingGroups("Music").at(0));

    auto& clock = Engine::AudioFrameClock::Current();
    clock.Capture = true;
    // Returns the RMS of 0.2 s of output with the effect playing, and the music as well if asked.
    // Music is stopped first so that each call starts from the same state. The two steps let the
    // effect load and the music switch in, and only then is the capture emptied, so that the
    // start-up frames are not measured.
    auto loudness = [&](bool withMusic) {
        music->Stop();
        if (withMusic) music->Play(Sine(220, 2));
        effects->Play(0);
        Step(2);
        clock.Captured.clear();
        Driver().StepSeconds(0.2);
        return AudioProbe::Rms(clock.Captured);
    };
    const float effectsAlone = loudness(false);
    // Without this check the silence expected below could pass merely because the effect never
    // played.
    ASSERT_GT(effectsAlone, 0.01f);
    mixer->SetFloat("SoundVolume", -100);
    EXPECT_LT(loudness(false), 1e-5f);
    // The effects are still muted here, so this level has to come from the music's tone, whose RMS
    // of about 0.21 is well above the limit.
    EXPECT_GT(loudness(true), 0.05f);
}

TEST_F(SoundPlayerTest, RoutingKeepsTheGroupWhenTheMixerHasNoMatch)
{
    auto mixer = std::make_shared<Engine::AudioMixer>();
    Engine::GameObject::Create("Mixer")->AddComponent<AudioMixerSource>()->_audioMixer = mixer;
    auto own = std::make_shared<Engine::AudioMixerGroup>("Voices");
    auto* source = Engine::GameObject::Create("Voice")->AddComponent<Engine::AudioSource>();
    source->SetOutputAudioMixerGroup(own);
    source->GetGameObject()->AddComponent<LinkedToAudioMixerSource>()->_audioSource = source;
    Step();
    // With no group called "Voices" in the mixer, the source keeps its own group and is not left
    // without one.
    EXPECT_EQ(source->OutputAudioMixerGroup(), own);
}
