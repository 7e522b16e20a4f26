/*
 * Plays generated sound through the loopback device and measures what comes out. Tests set up a
 * source, pull a stretch of output with Render, and judge it by its dominant frequency or its
 * loudness, so no sound hardware is involved. Since sound advances only as it is rendered, the
 * order and length of the Render calls decide which part of a clip is measured. The last test
 * drives the frame clock by engine steps instead.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioFrameClock.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "tests/support/AudioProbe.h"
#include "tests/support/EngineFixture.h"

namespace {

using Testing::AudioProbe;

// Builds a mono clip of seconds * rate samples, so one second at the default rate gives 48000. The
// phase is worked out from the sample index in double precision, so no error builds up along the
// clip.
std::shared_ptr<Engine::AudioClip> Sine(float hz, float seconds, int rate = 48000, float amplitude = 0.5f)
{
    std::vector<float> samples(static_cast<size_t>(seconds * rate));
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = amplitude * std::sin(2 * M_PI * hz * double(i) / rate);
    return Engine::AudioClip::FromSamples("sine", 1, rate, std::move(samples));
}

class AudioDeviceTest : public Testing::EngineFixture {
protected:
    Engine::AudioSource* Source(const char* name = "Source")
    {
        return Engine::GameObject::Create(name)->AddComponent<Engine::AudioSource>();
    }
    // Turns seconds into frames at 48000 a second, so 0.25 asks for 12000. The fraction is cut
    // off.
    std::vector<float> Render(float seconds) { return Engine::AudioDevice::Instance().Render(int(seconds * 48000)); }
};

TEST_F(AudioDeviceTest, TestsRenderThroughTheLoopbackDevice)
{
    EXPECT_EQ(Engine::AudioDevice::Instance().GetKind(), Engine::AudioDevice::Kind::Loopback);
}

TEST_F(AudioDeviceTest, APlayingClipIsHeardAtItsFrequencyAndPitchResamplesIt)
{
    auto* source = Source();
    source->SetClip(Sine(440, 1.0f));
    source->SetLoop(true);
    source->Play();
    auto out = Render(0.25f);
    EXPECT_NEAR(AudioProbe::DominantFrequency(out, 100, 1500, 5, 2400), 440, 5);
    // Pitch scales the playback speed, so 440 Hz is heard as 440 * 1.5 = 660 Hz.
    source->SetPitch(1.5f);
    out = Render(0.25f);
    EXPECT_NEAR(AudioProbe::DominantFrequency(out, 100, 1500, 5, 2400), 660, 5);
    source->Stop();
    // This stretch is thrown away so that the tail of the stop is not measured as sound.
    Render(0.05f);
    EXPECT_LT(AudioProbe::Rms(Render(0.1f)), 1e-4f);
}

TEST_F(AudioDeviceTest, AStreamedClipPlaysWhatItsCallbackWrites)
{
    int calls = 0;
    double phase = 0;
    // The callback holds references to calls and phase, so the clip must not call it after this
    // test ends. Keeping phase outside the callback joins one block to the next without a jump,
    // which would blur the measured frequency.
    auto clip = Engine::AudioClip::CreateStreamed("stream", 48000, 1, 48000, [&](std::span<float> data) {
        ++calls;
        for (float& s : data) {
            s = 0.5f * float(std::sin(phase));
            phase += 2 * M_PI * 300 / 48000;
        }
    });
    auto* source = Source();
    source->SetClip(clip);
    source->Play();
    auto out = Render(0.5f);
    // Half a second is 24000 frames, and it has to be asked for in more than four pieces, not all
    // at once.
    EXPECT_GT(calls, 4);
    EXPECT_NEAR(AudioProbe::DominantFrequency(out, 100, 1000, 5, 4800), 300, 5);
    EXPECT_TRUE(source->IsPlaying());
    // Cleared: the stream is off the device before the clip goes; the callback is never called again.
    source->SetClip(nullptr);
    clip.reset();
    const int before = calls;
    Render(0.2f);
    EXPECT_EQ(calls, before);
}

TEST_F(AudioDeviceTest, GroupVolumesScaleTheirSourcesAndMinusEightyDecibelsIsSilence)
{
    Engine::AudioMixer mixer;
    auto music = Source("Music");
    music->SetOutputAudioMixerGroup(mixer.FindMatchingGroups("Music").at(0));
    music->SetClip(Sine(440, 1.0f));
    music->SetLoop(true);
    music->Play();
    // The loudness at the group's starting volume is the yardstick; later readings are compared as
    // ratios to it, so the exact output level does not matter.
    const float full = AudioProbe::Rms(Render(0.2f), 2400);
    ASSERT_GT(full, 0.05f);
    // Decibels become a factor of 10^(dB / 20), and -6.0206 gives 0.5, half the amplitude.
    EXPECT_TRUE(mixer.SetFloat("MusicVolume", -6.0206f));
    EXPECT_NEAR(AudioProbe::Rms(Render(0.2f), 2400) / full, 0.5f, 0.02f);
    mixer.SetFloat("SoundVolume", -80.0f); // another group: no change
    EXPECT_NEAR(AudioProbe::Rms(Render(0.2f), 2400) / full, 0.5f, 0.02f);
    mixer.SetFloat("MusicVolume", -80.0f);
    EXPECT_LT(AudioProbe::Rms(Render(0.2f), 2400), 1e-5f);
    // An unknown parameter name is refused through the return value and does not throw.
    EXPECT_FALSE(mixer.SetFloat("Nothing", 0));
    EXPECT_EQ(mixer.GetFloat("MusicVolume"), -80.0f);
}

TEST_F(AudioDeviceTest, OneShotsOverlapEachOtherAndTheSourcesClip)
{
    auto* source = Source();
    // At an amplitude of 0.2, three overlapping shots add up to at most 0.6, which stays below
    // full scale.
    auto clip = Sine(500, 0.3f, 48000, 0.2f);
    source->PlayOneShot(clip, 1.0f);
    const float one = AudioProbe::Rms(Render(0.1f), 480);
    source->PlayOneShot(clip, 1.0f);
    source->PlayOneShot(clip, 1.0f);
    // The first shot has played only 0.1 of its 0.3 seconds, so it still counts beside the two new
    // ones.
    EXPECT_EQ(source->OneShotsPlaying(), 3);
    // Long enough for the two later shots, which need the full 0.3 seconds.
    Render(0.3f);
    EXPECT_EQ(source->OneShotsPlaying(), 0);
    source->PlayOneShot(clip, 0.5f);
    EXPECT_NEAR(AudioProbe::Rms(Render(0.1f), 480) / one, 0.5f, 0.05f);
}

TEST_F(AudioDeviceTest, ANewSourceIsSilentAndSwitchingItsObjectOffStopsIt)
{
    auto* source = Source();
    source->SetClip(Sine(440, 1.0f));
    EXPECT_FALSE(source->IsPlaying());
    source->SetLoop(true);
    source->Play();
    // A one-shot runs beside the looping clip, so the silence below shows that switching the
    // object off stops both.
    source->PlayOneShot(Sine(600, 1.0f));
    EXPECT_TRUE(source->IsPlaying());
    source->GetGameObject()->SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
    // Discards the moment of the switch before the silence is measured.
    Render(0.02f);
    EXPECT_LT(AudioProbe::Rms(Render(0.1f)), 1e-5f);
}

TEST_F(AudioDeviceTest, TheFrameClockRendersAsMuchAsEachFrameLastsAndKeepsNothingUnlessAsked)
{
    auto& clock = Engine::AudioFrameClock::Current();
    Step(10);
    EXPECT_TRUE(clock.Captured.empty()); // a headless game's mix goes nowhere
    clock.Capture = true;
    Step(60);
    // Sixty steps must add up to one second, 48000 frames or 800 a step. The size is halved
    // because each frame holds two samples, and one frame of rounding is allowed.
    EXPECT_NEAR(double(clock.Captured.size()) / 2, 48000, 1);
}

} // namespace
