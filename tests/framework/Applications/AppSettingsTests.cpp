/*
 * These tests cover how the app settings reach the devices and how they are created at start-up.
 * AppSettings keeps the volumes as given but sends the mixer a limited decibel value, and it
 * passes the vibration flag to the haptics of the platform services. InitializeAppSettings builds
 * the settings from a saved record or from defaults and registers them in the AppServiceLocator,
 * unless settings are registered there already. The recording mixer and haptics stand in for the
 * devices.
 */
#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "engine/audio/RecordingAudioMixer.h"
#include "engine/platform/PlatformServices.h"
#include "engine/platform/RecordingHaptics.h"
#include "framework/Applications/AppSettings.h"
#include "framework/Applications/InitializeAppSettings.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "framework/Saves/IAppSettingsSaveProvider.h"
#include "tests/support/EngineFixture.h"

namespace {

using Korrin::Applications::AppSettings;
using Korrin::Applications::IAppSettings;
using Korrin::Architecture::AppServiceLocator;
using Korrin::Architecture::ServiceLocatorScope;

class AppSettingsTest : public Testing::EngineFixture {
protected:
    // Member initialisers run before this body, so haptics already points at the recorder here. It
    // is installed before a test builds its AppSettings, whose constructor applies the vibration
    // flag.
    AppSettingsTest() { Engine::PlatformServices::Of(Runtime()).SetHaptics(haptics); }
    std::shared_ptr<Engine::RecordingAudioMixer> mixer = std::make_shared<Engine::RecordingAudioMixer>();
    std::shared_ptr<Engine::RecordingHaptics> haptics = std::make_shared<Engine::RecordingHaptics>();
};

TEST_F(AppSettingsTest, VolumesAreStoredAsGivenAndSetOnTheMixerInDecibels)
{
    struct Case {
        float volume;
        float decibels;
    };
    // Volume becomes 20 * log10(volume), held between -100 and 0 dB. 0.5 gives -6.0206; 0.000005
    // would give about -106 and stops at -100; 1.5 would give about +3.5 and stops at 0; zero and
    // negative volumes have no usable logarithm and take the floor.
    const Case cases[] = {{1.0f, 0.0f}, {0.5f, -6.0206f}, {0.0f, -100.0f}, {0.000005f, -100.0f}, {1.5f, 0.0f}, {-1.0f, -100.0f}};
    AppSettings settings(mixer, 1.0f, 1.0f, true);
    for (const auto& c : cases) {
        settings.SetSoundVolume(c.volume);
        settings.SetMusicVolume(c.volume);
        // The getter returns the raw input, even 1.5 or -1. The limits apply to the mixer value
        // alone.
        EXPECT_EQ(settings.SoundVolume(), c.volume);
        EXPECT_NEAR(*mixer->GetFloat("SoundVolume"), c.decibels, 1e-3) << c.volume;
        EXPECT_NEAR(*mixer->GetFloat("MusicVolume"), c.decibels, 1e-3) << c.volume;
    }
    // NaN compares false with every number, so a plain range check can let it through. It must
    // come out as the floor.
    EXPECT_EQ(AppSettings::ToDecibels(std::nanf("")), -100.0f);
}

TEST_F(AppSettingsTest, TheConstructorSetsTheMixerAndHapticsAndWorksWithoutAMixer)
{
    AppSettings settings(mixer, 0.25f, 0.0f, false);
    // Counted before a setter is called, so these two calls come from the constructor: sound
    // first, then music.
    ASSERT_EQ(mixer->Calls().size(), 2u);
    EXPECT_EQ(mixer->Calls()[0].first, "SoundVolume");
    EXPECT_EQ(mixer->Calls()[1].first, "MusicVolume");
    EXPECT_EQ(*mixer->GetFloat("MusicVolume"), -100.0f);
    EXPECT_FALSE(haptics->HapticsActive());
    settings.SetVibrations(true);
    EXPECT_TRUE(haptics->HapticsActive());

    // Without a mixer the volumes are still stored and can be read back. Setting the sound volume
    // leaves the music volume at 0.6.
    AppSettings silent(nullptr, 0.3f, 0.6f, true);
    silent.SetSoundVolume(0.7f);
    EXPECT_EQ(silent.SoundVolume(), 0.7f);
    EXPECT_EQ(silent.MusicVolume(), 0.6f);
}

// Hands out whatever record the test has put in. The pointer is null until then.
class FixedRecord final : public Korrin::Saves::IAppSettingsSaveProvider {
public:
    std::shared_ptr<Korrin::Saves::BaseAppSettingsSaveData> record;
    std::shared_ptr<Korrin::Saves::BaseAppSettingsSaveData> GetAppSettingsSaveData() override { return record; }
};

TEST_F(AppSettingsTest, TheStartUpTakesTheSavedRecordOrTheDefaultsAndKeepsARegisteredOne)
{
    AppServiceLocator::Instance().Clear();
    // Runs a fresh task from creation to Success and returns what the locator holds afterwards,
    // which may be settings from an earlier run.
    auto run = [&] {
        auto* task = Engine::GameObject::Create("InitializeAppSettings")->AddComponent<Korrin::Applications::InitializeAppSettings>();
        task->_mixer = mixer;
        task->Initialize();
        task->Activate();
        EXPECT_EQ(task->State(), Korrin::Tasks::State::Success);
        return AppServiceLocator::Instance().Get<IAppSettings>(ServiceLocatorScope::Application);
    };
    // No save provider is registered at this point, so the task falls back to full volumes and
    // vibrations on.
    auto defaults = run();
    ASSERT_NE(defaults, nullptr);
    EXPECT_EQ(defaults->SoundVolume(), 1.0f);
    EXPECT_EQ(defaults->MusicVolume(), 1.0f);
    EXPECT_TRUE(defaults->Vibrations());
    EXPECT_EQ(run(), defaults); // already registered: nothing new

    // The default settings must go first. A registered instance is kept, so the saved record would
    // otherwise have no effect.
    AppServiceLocator::Instance().Clear();
    auto provider = std::make_shared<FixedRecord>();
    provider->record = std::make_shared<Korrin::Saves::BaseAppSettingsSaveData>();
    provider->record->SoundVolume = 0.4f;
    provider->record->MusicVolume = 0.0f;
    provider->record->Vibrations = false;
    // The provider has to be in the locator before the task runs, as that is where the task finds
    // it.
    AppServiceLocator::Instance().Register<Korrin::Saves::IAppSettingsSaveProvider>(provider, ServiceLocatorScope::Application);
    auto saved = run();
    EXPECT_EQ(saved->SoundVolume(), 0.4f);
    EXPECT_EQ(saved->MusicVolume(), 0.0f);
    EXPECT_FALSE(saved->Vibrations());
    AppServiceLocator::Instance().Clear();
}

} // namespace
