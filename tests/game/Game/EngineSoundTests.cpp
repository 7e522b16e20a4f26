/*
 * Checks how the simulation's engine speed and wheel slip become sound and smoke. MakeCar builds a
 * fully wired car, the tests write values into its state, step the engine and then read the audio
 * source, the captured mix or the particle rates. Tests of the looping stream bypass the audio
 * device and pull frames straight from the callback. A changed value shows after the next step,
 * and captured audio exists only from the point where capture was turned on.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioFrameClock.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "game/Cars/CarEntity.h"
#include "game/Game/EngineSound.h"
#include "game/Game/WheelSmokeController.h"
#include "tests/game/Game/RaceRun.h"
#include "tests/support/AudioProbe.h"
#include "tests/support/EngineFixture.h"

using namespace DragRacing;
using Testing::AudioProbe;

namespace {

// Handles to the parts of one car. The struct frees nothing, so its pointers must not be used once
// the car's game object is destroyed.
struct SoundingCar {
    Actors::CarPawn* pawn = nullptr;
    CarSimulation* simulation = nullptr;
    Engine::AudioSource* source = nullptr;
    EngineSound* sound = nullptr;
    WheelSmokeController* smoke = nullptr;
    Engine::ParticleSystem* front = nullptr;
    Engine::ParticleSystem* rear = nullptr;

    // Writes straight into the simulation state; the sound picks the value up on the next step.
    void SetRpm(float rpm) { simulation->SimContext().State->RPM = rpm; }
    void SetSlip(float slip) { simulation->SimContext().State->WheelSlip = slip; }
};

// A car pawn as the race scene builds it, with its engine sound and smoke, initialised.
SoundingCar MakeCar(std::shared_ptr<Simulation::CarSpecAsset> spec, bool opponent, std::shared_ptr<Engine::AudioClip> clip = nullptr,
                    float loopStart = 1.5f, float loopEnd = 3.5f)
{
    auto entity = std::make_shared<CarEntity>();
    entity->CarSpecAsset = std::move(spec);
    entity->CarUpgradesData = std::make_shared<Cars::CarUpgradesData>();
    auto data = std::make_shared<Cars::CarData>();
    data->CarEntity = entity;

    SoundingCar car;
    auto* object = Engine::GameObject::Create(opponent ? "Opponent" : "Player");
    car.pawn = object->AddComponent<Actors::CarPawn>();
    car.simulation = object->AddComponent<CarSimulation>();
    car.source = object->AddComponent<Engine::AudioSource>();
    car.sound = object->AddComponent<EngineSound>();
    car.sound->simulation = car.simulation;
    car.sound->isOpponent = opponent;
    // With no clip given, the sound has to get its recording through the name in the spec.
    car.sound->clip = std::move(clip);
    car.sound->loopStart = loopStart;
    car.sound->loopEnd = loopEnd;
    car.front = Engine::GameObject::Create("FrontSmoke", object)->AddComponent<Engine::ParticleSystem>();
    car.rear = Engine::GameObject::Create("RearSmoke", object)->AddComponent<Engine::ParticleSystem>();
    car.smoke = object->AddComponent<WheelSmokeController>();
    car.smoke->Simulation = car.simulation;
    car.smoke->_fwParticles = car.front;
    car.smoke->_rwParticles = car.rear;
    car.pawn->_actorComponents = {Engine::Ref<Korrin::Core::BaseActorComponent>(car.simulation),
                                  Engine::Ref<Korrin::Core::BaseActorComponent>(car.sound),
                                  Engine::Ref<Korrin::Core::BaseActorComponent>(car.smoke)};
    // Initialising the pawn must come last: it makes the sound take its top speed from the
    // redline, place the stream and start playing, so the data, clip, loop points and component
    // list all have to be set by then.
    car.pawn->CarData = data;
    auto* driver = Engine::GameObject::Create("AI")->AddComponent<DragRaceAIController>();
    driver->Possess(car.pawn);
    driver->Initialize(1, 1, 1, 2, 27.78f);
    car.pawn->Initialize();
    return car;
}

std::shared_ptr<Simulation::CarSpecAsset> Spec(std::string engineClip = "audio/engine/engine_d", float redline = 7000)
{
    auto spec = std::make_shared<Simulation::CarSpecAsset>();
    spec->engineSoundClip = std::move(engineClip);
    spec->redlineRpm = redline;
    return spec;
}

// A recording whose every sample is its own frame number, to follow the play position exactly.
std::shared_ptr<Engine::AudioClip> Ramp(int frames, int rate = 10)
{
    std::vector<float> samples(static_cast<size_t>(frames));
    // At the default rate of 10, frame 12 is 1.2 seconds in, and a loop point of 0.4 s is the
    // sample with value 4.
    for (int i = 0; i < frames; ++i) samples[static_cast<size_t>(i)] = float(i);
    return Engine::AudioClip::FromSamples("ramp", 1, rate, std::move(samples));
}

std::vector<float> Pull(EngineSound& sound, size_t frames)
{
    // Filled with -1, which no test expects, so a frame the callback leaves unwritten cannot pass
    // for silence.
    std::vector<float> out(frames, -1.0f);
    sound.OnAudioFilterReadCallback(out);
    return out;
}

class EngineSoundTest : public Testing::EngineFixture {
protected:
    // Turns capture on and returns the live buffer, not a copy, so it keeps growing with every
    // step. Call it before the audio of interest is mixed.
    std::vector<float>& Heard()
    {
        auto& clock = Engine::AudioFrameClock::Current();
        clock.Capture = true;
        return clock.Captured;
    }
};

} // namespace

TEST_F(EngineSoundTest, PitchAndVolumeFollowTheEngineSpeedBetweenIdleAndTheRedline)
{
    auto player = MakeCar(Spec("", 7000), false, Ramp(100));
    auto opponent = MakeCar(Spec("", 7000), true, Ramp(100));
    EXPECT_EQ(player.sound->maxRPM, 7000); // the car's redline
    struct Case {
        float rpm, pitch, volume;
    };
    // Both values run linearly from 900 rpm to the redline, pitch from 0.8 to 2 and volume from
    // 0.75 to 1, and are clamped outside. 3950 is halfway between 900 and 7000, so it gives 1.4
    // and 0.875. The opponent has the same pitch at half the volume, here 0.4375.
    for (const Case& c : {Case{0, 0.8f, 0.75f}, Case{900, 0.8f, 0.75f}, Case{3950, 1.4f, 0.875f}, Case{7000, 2, 1}, Case{9000, 2, 1}}) {
        player.SetRpm(c.rpm);
        opponent.SetRpm(c.rpm);
        Step();
        EXPECT_FLOAT_EQ(player.source->Pitch(), c.pitch) << c.rpm;
        EXPECT_FLOAT_EQ(player.source->Volume(), c.volume) << c.rpm;
        EXPECT_FLOAT_EQ(opponent.source->Pitch(), c.pitch) << c.rpm;
        EXPECT_FLOAT_EQ(opponent.source->Volume(), c.volume / 2) << c.rpm;
    }
}

TEST_F(EngineSoundTest, ARedlineBelowIdleKeepsTheDefaultTopSoThePitchStillMoves)
{
    // All three lie below the idle speed of 900, where the range would be upside down, so the top
    // stays at 8000 and full pitch is reached there.
    for (float redline : {0.0f, -100.0f, 500.0f}) {
        auto car = MakeCar(Spec("", redline), false, Ramp(100));
        EXPECT_EQ(car.sound->maxRPM, 8000) << redline;
        car.SetRpm(8000);
        Step();
        EXPECT_FLOAT_EQ(car.source->Pitch(), 2) << redline;
    }
}

TEST_F(EngineSoundTest, TheHeardNoteRisesFromIdleToTheRedline)
{
    auto car = MakeCar(Spec("audio/engine/engine_d"), false);
    ASSERT_TRUE(car.source->IsPlaying());
    auto& heard = Heard();
    car.SetRpm(900);
    Driver().StepSeconds(2.0); // through the start part into the loop
    // The captured samples interleave two channels, so half the size is the frame where the next
    // stretch begins.
    const size_t idleAt = heard.size() / 2;
    Driver().StepSeconds(0.5);
    // Skips 4800 frames, a tenth of a second at 48 kHz, so the measurement starts well inside the
    // steady note.
    const float idle = AudioProbe::DominantFrequency(heard, 20, 400, 0.5f, idleAt + 4800);
    car.SetRpm(7000);
    // One step with the new speed before marking the start keeps the idle note out of the second
    // measurement.
    Step();
    const size_t redlineAt = heard.size() / 2;
    Driver().StepSeconds(0.5);
    const float redline = AudioProbe::DominantFrequency(heard, 20, 400, 0.5f, redlineAt + 4800);
    // The recording idles at 42 Hz: 0.8 of it at idle, twice it at the redline.
    EXPECT_NEAR(idle, 42 * 0.8f, 2);
    EXPECT_NEAR(redline, 42 * 2.0f, 3);
}

TEST_F(EngineSoundTest, StopPlaysTheTailThenSilence)
{
    auto car = MakeCar(Spec("audio/engine/engine_d"), false);
    auto& heard = Heard();
    car.SetRpm(900);
    Driver().StepSeconds(2.0);
    car.simulation->StopRace();
    EXPECT_TRUE(car.sound->StopRequested());
    const size_t stopAt = heard.size() / 2;
    Driver().StepSeconds(0.5);
    EXPECT_GT(AudioProbe::Rms(heard, stopAt, 12000), 0.01f); // the tail winds down
    Driver().StepSeconds(1.5);                               // the tail lasts a second at idle
    // Two seconds after the stop, well past the one-second tail, so what follows must be silent.
    const size_t lateAt = heard.size() / 2;
    Driver().StepSeconds(0.5);
    EXPECT_LT(AudioProbe::Rms(heard, lateAt), 1e-4f);
    EXPECT_TRUE(car.source->IsPlaying()); // still playing, zeros
    // Settled to idle between 0.5 s and 1.5 s after the finish, whatever the engine speed.
    car.SetRpm(7000);
    // By now 2.5 seconds have passed since the stop. 7000 rpm would otherwise give pitch 2 and
    // volume 1; the idle values show that the engine speed no longer counts.
    Step();
    EXPECT_FLOAT_EQ(car.source->Pitch(), 0.8f);
    EXPECT_FLOAT_EQ(car.source->Volume(), 0.75f);
}

TEST_F(EngineSoundTest, TheOpponentStartsAtTheLoop)
{
    // Silent up to the loop, a tone inside it: only a car that starts in the loop is heard at once.
    std::vector<float> samples(48000 * 3, 0.0f);
    // A 200 Hz tone from second 1 to second 2, exactly the loop passed to both cars below.
    for (size_t i = 48000; i < 96000; ++i) samples[i] = 0.5f * float(std::sin(2 * M_PI * 200 * double(i) / 48000));
    auto clip = Engine::AudioClip::FromSamples("quiet start", 1, 48000, samples);
    // Capture starts before the car is made, so frame 0 of the buffer belongs to its first
    // moments.
    auto& heard = Heard();
    auto opponent = MakeCar(Spec(""), true, clip, 1.0f, 2.0f);
    EXPECT_EQ(opponent.sound->ClipLoopStart(), 48000);
    // At least, not exactly: frames may already have been read past the loop start.
    EXPECT_GE(opponent.sound->SamplePosition(), 48000);
    Driver().StepSeconds(0.25);
    EXPECT_GT(AudioProbe::Rms(heard, 0, 9600), 0.05f);
    Engine::Object::Destroy(opponent.pawn->GetGameObject());
    // The step lets the destruction take effect before the buffer is cleared; otherwise the
    // opponent's tone could end up in the player's measurement.
    Step();
    heard.clear();
    auto player = MakeCar(Spec(""), false, clip, 1.0f, 2.0f);
    Driver().StepSeconds(0.25);
    // Shows that the quiet comes from the clip's silent start and not from a source that never
    // played. Even at the top pitch of 2, a quarter of a second covers half a second of the clip,
    // short of the tone at one second.
    EXPECT_TRUE(player.source->IsPlaying());
    EXPECT_LT(AudioProbe::Rms(heard, 0, 9600), 1e-4f);
}

TEST_F(EngineSoundTest, TheStreamLoopsJumpsToTheTailAndEndsInSilence)
{
    struct Case {
        const char* what;
        int length;
        float loopStart, loopEnd; // seconds, at 10 frames a second
        size_t beforeStop;
        std::vector<float> heardBefore, heardAfter;
    };
    // In the first case 0.4 s and 0.8 s are frames 4 and 8, and the end is exclusive: 4 to 7
    // repeat. The stop comes after a 5, and the stream jumps straight to 8 without finishing the
    // round. In the third case the end is frame 9 of a 6-frame clip, so there is no loop. In the
    // fourth the end equals the length, so it loops but leaves no tail to play.
    const std::vector<Case> cases = {
        {"the start, then the loop over and over", 12, 0.4f, 0.8f, 14, {0, 1, 2, 3, 4, 5, 6, 7, 4, 5, 6, 7, 4, 5}, {8, 9, 10, 11, 0, 0}},
        {"a stop during the start skips the rest of it", 12, 0.4f, 0.8f, 2, {0, 1}, {8, 9, 10, 11, 0}},
        {"a loop end beyond the end: once, then silence", 6, 0.2f, 0.9f, 8, {0, 1, 2, 3, 4, 5, 0, 0}, {0, 0}},
        {"a loop end at the end still loops", 6, 0.2f, 0.6f, 8, {0, 1, 2, 3, 4, 5, 2, 3}, {0, 0}},
        {"loop points round halves to even: 2.5 and 7.5 give 2 and 8", 12, 0.25f, 0.75f, 10, {0, 1, 2, 3, 4, 5, 6, 7, 2, 3}, {8, 9, 10, 11, 0}},
    };
    for (const auto& c : cases) {
        // No audio source: nothing but these pulls reads the stream.
        auto* object = Engine::GameObject::Create("Car");
        auto* pawn = object->AddComponent<Actors::CarPawn>();
        auto* simulation = object->AddComponent<CarSimulation>();
        auto* sound = object->AddComponent<EngineSound>();
        sound->simulation = simulation;
        sound->clip = Ramp(c.length);
        sound->loopStart = c.loopStart;
        sound->loopEnd = c.loopEnd;
        pawn->_actorComponents = {Engine::Ref<Korrin::Core::BaseActorComponent>(simulation), Engine::Ref<Korrin::Core::BaseActorComponent>(sound)};
        auto spec = Spec("");
        auto entity = std::make_shared<CarEntity>();
        entity->CarSpecAsset = spec;
        entity->CarUpgradesData = std::make_shared<Cars::CarUpgradesData>();
        pawn->CarData = std::make_shared<Cars::CarData>();
        pawn->CarData->CarEntity = entity;
        pawn->Initialize();
        // The pulls carry on from one another, so the second picks up where this one ended. The
        // values compare exactly because the callback delivers raw samples; pitch and volume are
        // applied by the source.
        EXPECT_EQ(Pull(*sound, c.beforeStop), c.heardBefore) << c.what;
        simulation->StopRace();
        EXPECT_EQ(Pull(*sound, c.heardAfter.size()), c.heardAfter) << c.what;
        // The position stops at the clip's length, even when more frames are pulled than it has
        // left.
        EXPECT_EQ(sound->SamplePosition(), c.length) << c.what;
    }
}

TEST_F(EngineSoundTest, BeforeItsDataExistsTheStreamIsSilent)
{
    auto* sound = Engine::GameObject::Create("Car")->AddComponent<EngineSound>();
    // The pawn is never initialised here, yet the callback must still overwrite the whole buffer
    // with zeros.
    EXPECT_EQ(Pull(*sound, 4), std::vector<float>(4, 0.0f));
}

TEST_F(EngineSoundTest, DeinitialisingDetachesTheStreamBeforeItsDataGoes)
{
    auto car = MakeCar(Spec("audio/engine/engine_d"), false);
    Step(5);
    ASSERT_TRUE(car.source->Clip());
    // The source must lose the clip and stop, since the audio side could otherwise go on reading a
    // stream whose data is gone. A late direct pull still gets zeros.
    car.pawn->Deinitialize();
    EXPECT_EQ(car.source->Clip(), nullptr);
    EXPECT_FALSE(car.source->IsPlaying());
    EXPECT_EQ(Pull(*car.sound, 3), std::vector<float>(3, 0.0f));
    Step(5); // the device keeps mixing without it
}

namespace {

class WheelSmokeTest : public Testing::EngineFixture {};

} // namespace

TEST_F(WheelSmokeTest, TheTargetRateFollowsTheSlipUpToAHalf)
{
    auto car = MakeCar(Spec(""), false, Ramp(10));
    car.smoke->MinRate = 10;
    car.smoke->MaxRate = 50;
    struct Case {
        float slip, target;
    };
    // The target is MinRate + (MaxRate - MinRate) * slip / 0.5, with the slip clamped to 0 to 0.5:
    // 0.25 gives 10 + 40 * 0.5 = 30. A minimum above zero tells the clamped low end from no smoke
    // at all.
    for (const Case& c : {Case{0, 10}, Case{-1, 10}, Case{0.25f, 30}, Case{0.5f, 50}, Case{2, 50}}) {
        car.SetSlip(c.slip);
        Step();
        EXPECT_FLOAT_EQ(car.smoke->TargetRate(), c.target) << c.slip;
    }
}

TEST_F(WheelSmokeTest, TheRateEasesTowardsItsTargetAndOnlyTheDrivenAxleSmokes)
{
    struct Case {
        Simulation::WheelDriveType drive;
        bool front, rear;
    };
    for (const Case& c : {Case{Simulation::WheelDriveType::FWD, true, false}, Case{Simulation::WheelDriveType::RWD, false, true},
                          Case{Simulation::WheelDriveType::AWD, true, true}}) {
        auto spec = Spec("");
        spec->wheelDrive = c.drive;
        auto car = MakeCar(spec, false, Ramp(10));
        Step(10); // no slip: no smoke
        EXPECT_EQ(car.front->emission.rateOverTime, 0);
        EXPECT_EQ(car.rear->emission.rateOverTime, 0);
        car.SetSlip(1);
        Step();
        // The first step covers 5 * dt of the distance from 0 to the default maximum of 60. With a
        // frame of 1/60 s that is 5.
        const float eased = 60 * 5 * float(Engine::Time::DeltaTime()); // a frame's share of the way
        EXPECT_NEAR(car.smoke->CurrentRate(), eased, 1e-3f);
        // The remaining gap shrinks by the same factor every frame. At 1/60 s it is 60 *
        // (11/12)^120, about 0.002, inside the tolerance below.
        Step(120);
        EXPECT_NEAR(car.smoke->CurrentRate(), 60, 0.01f);
        // A driven axle gets the whole current rate, so with all-wheel drive both emit it in full
        // instead of sharing it, and an undriven axle gets exactly 0.
        EXPECT_EQ(car.front->emission.rateOverTime, c.front ? car.smoke->CurrentRate() : 0) << int(c.drive);
        EXPECT_EQ(car.rear->emission.rateOverTime, c.rear ? car.smoke->CurrentRate() : 0) << int(c.drive);
    }
}
