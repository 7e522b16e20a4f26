#include <memory>

#include <gtest/gtest.h>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/RecordingAudioMixer.h"
#include "engine/platform/PlatformServices.h"
#include "engine/platform/RecordingBrowser.h"
#include "engine/platform/RecordingHaptics.h"
#include "framework/Saves/ISaveable.h"
#include "framework/Saves/SaveSystem.h"
#include "game/Settings/SettingsWindowHandlers.h"
#include "game/Settings/ZorvaneSettings.h"
#include "tests/support/EngineFixture.h"

namespace {

using DragRacing::Settings::ISettingsWindowView;
using DragRacing::Settings::SettingsWindowHandlers;
using DragRacing::Settings::ZorvaneSettings;

// Reports success and keeps only the number of calls, which is how the tests tell a quiet action
// from one that saves.
class CountingSaveable final : public Korrin::Saves::ISaveable {
public:
    bool Save(bool) override
    {
        ++saves;
        return true;
    }
    int saves = 0;
};

// A view whose toggles, like the UI's, raise their change when set to a new state.
class LoudView final : public ISettingsWindowView {
public:
    explicit LoudView(SettingsWindowHandlers& handlers) : _handlers(handlers) {}
    void SetPresenter(DragRacing::Settings::SettingsWindowPresenter*) override {}
    // The assignment inside the call stores the state first and then passes it on, so the handler
    // is entered again while ShowOn is still running.
    void SetSound(bool on) override { _handlers.SetSound(sound = on); }
    void SetMusic(bool on) override { _handlers.SetMusic(music = on); }
    void SetVibrations(bool on) override { _handlers.SetVibrations(vibrations = on); }
    void SetMPH(bool on) override { _handlers.SetMPH(mph = on); }
    void SetDayCycle(bool on) override { _handlers.SetDayCycle(dayCycle = on); }
    bool sound = false, music = false, vibrations = false, mph = false, dayCycle = false;

private:
    // Only a reference, so the handlers have to outlive the view; the test declares them first for
    // that reason.
    SettingsWindowHandlers& _handlers;
};

class SettingsTest : public Testing::EngineFixture {
protected:
    SettingsTest()
    {
        // The settings and handlers receive no haptics or browser as arguments; they reach them
        // through the platform services, so the recorders are installed there.
        auto& platform = Engine::PlatformServices::Of(Runtime());
        platform.SetHaptics(haptics);
        platform.SetBrowser(browser);
        Engine::GameObject::Create("SaveSystem")->AddComponent<Korrin::Saves::SaveSystem>();
        Korrin::Saves::SaveSystem::Register(&saveable);
    }
    ~SettingsTest() override { Korrin::Saves::SaveSystem::UnregisterAll(); }

    // These initializers run before the constructor body, so the recorders already exist when the
    // body hands them to the platform.
    std::shared_ptr<Engine::RecordingAudioMixer> mixer = std::make_shared<Engine::RecordingAudioMixer>();
    std::shared_ptr<Engine::RecordingHaptics> haptics = std::make_shared<Engine::RecordingHaptics>();
    std::shared_ptr<Engine::RecordingBrowser> browser = std::make_shared<Engine::RecordingBrowser>();
    CountingSaveable saveable;
};

TEST_F(SettingsTest, MuteAndUnmuteRestoreTheVolumesAndASaveKeepsThoseFromBeforeTheMute)
{
    ZorvaneSettings settings(mixer, 0.4f, 0.7f, true, false, true);
    settings.Mute();
    EXPECT_EQ(settings.SoundVolume(), 0.0f);
    EXPECT_EQ(settings.MusicVolume(), 0.0f);
    // The mixer parameter has its own scale: volume 0 arrives as -100, and volume 1 arrives as 0
    // in the toggle test below.
    EXPECT_EQ(*mixer->GetFloat("MusicVolume"), -100.0f);
    // While muted, the saved volumes differ from the live ones, so a save made at that moment does
    // not store silence.
    EXPECT_EQ(settings.SavedSoundVolume(), 0.4f);
    EXPECT_EQ(settings.SavedMusicVolume(), 0.7f);
    settings.Unmute();
    EXPECT_EQ(settings.SoundVolume(), 0.4f);
    EXPECT_EQ(settings.MusicVolume(), 0.7f);
    EXPECT_EQ(settings.SavedSoundVolume(), 0.4f);

    // Muting twice caches the first mute's zeros: the unmute after it restores 0, but a save
    // during the second mute still keeps the player's levels.
    settings.Mute();
    settings.Mute();
    EXPECT_EQ(settings.SavedSoundVolume(), 0.4f);
    EXPECT_EQ(settings.SavedMusicVolume(), 0.7f);
    settings.Unmute();
    EXPECT_EQ(settings.SoundVolume(), 0.0f);
    EXPECT_EQ(settings.MusicVolume(), 0.0f);
    // Once unmuted, the saved value is the live one again, so it drops from 0.4 to 0 here.
    EXPECT_EQ(settings.SavedSoundVolume(), 0.0f);
}

TEST_F(SettingsTest, ShowingTheWindowIsQuietAndEachToggleSavesOnce)
{
    // The arguments are the sound and music volumes, then vibrations, MPH and day cycle.
    auto settings = std::make_shared<ZorvaneSettings>(mixer, 0.4f, 0.0f, false, true, false);
    SettingsWindowHandlers handlers(settings);
    LoudView view(handlers);
    // Building the settings may already have called the mixer, so only calls after this point
    // count.
    const auto callsBefore = mixer->Calls().size();
    // Each setter of the view answers through the handlers at once. They have to ignore those
    // answers, or SetSound(true) would write 1 over 0.4 and a save would run.
    handlers.ShowOn(view);
    // A toggle is on for a volume above zero: 0.4 shows as on, 0.0 as off.
    EXPECT_TRUE(view.sound);
    EXPECT_FALSE(view.music);
    EXPECT_FALSE(view.vibrations);
    EXPECT_TRUE(view.mph);
    EXPECT_FALSE(view.dayCycle);
    EXPECT_EQ(settings->SoundVolume(), 0.4f); // not turned into 1
    EXPECT_EQ(mixer->Calls().size(), callsBefore);
    EXPECT_EQ(saveable.saves, 0);

    struct Tap {
        void (SettingsWindowHandlers::*handler)(bool);
        bool state;
    };
    // Sound goes off before it goes on, so its final volume comes from the toggle and not from the
    // initial 0.4.
    const Tap taps[] = {{&SettingsWindowHandlers::SetSound, false}, {&SettingsWindowHandlers::SetSound, true},
                        {&SettingsWindowHandlers::SetMusic, true},  {&SettingsWindowHandlers::SetVibrations, true},
                        {&SettingsWindowHandlers::SetMPH, false},   {&SettingsWindowHandlers::SetDayCycle, true}};
    int expected = 0;
    for (const auto& tap : taps) {
        (handlers.*tap.handler)(tap.state);
        // The expected count rises with each tap, from 1 to 6, so a toggle that saves twice or not
        // at all fails at its own step.
        EXPECT_EQ(saveable.saves, ++expected);
    }
    EXPECT_EQ(settings->SoundVolume(), 1.0f); // off and on again: full volume whatever it was
    EXPECT_EQ(settings->MusicVolume(), 1.0f);
    EXPECT_EQ(*mixer->GetFloat("SoundVolume"), 0.0f);
    EXPECT_TRUE(settings->Vibrations());
    // The vibrations setting also has to reach the platform's haptics, not just the settings
    // object.
    EXPECT_TRUE(haptics->HapticsActive());
    EXPECT_FALSE(settings->MPH());
    EXPECT_TRUE(settings->DayCycle());
}

TEST_F(SettingsTest, TheLinkButtonsOpenTheBrowserAndPrivacyNeedsAConsentHandler)
{
    SettingsWindowHandlers handlers(std::make_shared<ZorvaneSettings>(mixer, 1.0f, 1.0f, true, false, true));
    handlers.OpenDiscord();
    handlers.OpenFennimar();
    // Comparing the whole list checks the order and also that each button opened one page.
    EXPECT_EQ(browser->Opened(), (std::vector<std::string>{handlers._discordUrl, handlers._fennimarUrl}));
    handlers.OpenPrivacyPolice(nullptr); // no consent handler: nothing
    int shown = 0;
    handlers.OpenPrivacyPolice([&] { ++shown; });
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(saveable.saves, 0);
}

} // namespace

// Uses the engine's AudioMixer instead of the recorder, so the checks fall on the resulting gain
// of each group rather than on the calls.
TEST_F(SettingsTest, TheSoundAndMusicSwitchesAndTheAdMuteActOnTheMixerGroups)
{
    auto groups = std::make_shared<Engine::AudioMixer>();
    auto settings = std::make_shared<ZorvaneSettings>(groups, 1.0f, 1.0f, true, false, true);
    auto sound = groups->FindMatchingGroups("Sound").at(0);
    auto music = groups->FindMatchingGroups("Music").at(0);
    SettingsWindowHandlers handlers(settings);
    handlers.SetSound(false);
    EXPECT_EQ(sound->Gain(), 0.0f);
    EXPECT_EQ(music->Gain(), 1.0f);
    handlers.SetSound(true);
    // Sound is back on before music goes off, so each switch is seen to leave the other group
    // alone.
    handlers.SetMusic(false);
    EXPECT_EQ(sound->Gain(), 1.0f);
    EXPECT_EQ(music->Gain(), 0.0f);
    handlers.SetMusic(true);
    settings->SetMusicVolume(0.5f);
    // The volume passes through the mixer's scale and back to a gain, hence the small tolerance.
    EXPECT_NEAR(music->Gain(), 0.5f, 1e-4f);
    settings->Mute();
    EXPECT_EQ(sound->Gain(), 0.0f);
    EXPECT_EQ(music->Gain(), 0.0f);
    settings->Unmute();
    EXPECT_EQ(sound->Gain(), 1.0f);
    // Unmute brings back the 0.5 set before the mute, not the full volume a toggle would give.
    EXPECT_NEAR(music->Gain(), 0.5f, 1e-4f);
}
