/*
 * Runs the settings start-up task and checks that one object in the Application scope answers for
 * the concrete settings class and both interfaces. The task registers its result in the service
 * locator, where the tests look it up; a second run must find that object and leave it in place.
 */
#include <memory>

#include <gtest/gtest.h>

#include "engine/audio/RecordingAudioMixer.h"
#include "engine/core/GameObject.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "game/Settings/ZorvaneSettings.h"
#include "game/Tasks/InitializeAppSettings.h"
#include "tests/support/EngineFixture.h"

namespace {

using Korrin::Architecture::AppServiceLocator;
using Korrin::Architecture::ServiceLocatorScope;

class InitializeAppSettingsTest : public Testing::EngineFixture {
protected:
    void Run()
    {
        auto* task = Engine::GameObject::Create("InitializeAppSettings")->AddComponent<DragRacing::InitializeAppSettings>();
        // The mixer has to be set before Activate, which runs the task.
        task->_mixer = mixer;
        task->Activate();
    }
    std::shared_ptr<Engine::RecordingAudioMixer> mixer = std::make_shared<Engine::RecordingAudioMixer>();
};

} // namespace

TEST_F(InitializeAppSettingsTest, OneSettingsObjectServesEveryInterfaceAndASecondRunKeepsIt)
{
    auto& locator = AppServiceLocator::Instance();
    Run();
    auto settings = locator.Get<DragRacing::Settings::ZorvaneSettings>(ServiceLocatorScope::Application);
    ASSERT_TRUE(settings);
    auto volumes = locator.Get<DragRacing::Settings::IVolumeSettings>(ServiceLocatorScope::Application);
    auto app = locator.Get<Korrin::Applications::IAppSettings>(ServiceLocatorScope::Application);
    ASSERT_TRUE(volumes) << "the volume sliders find their settings through IVolumeSettings";
    ASSERT_TRUE(app);
    // Cast back to the concrete class before comparing, as a pointer to an interface may hold a
    // different address within the same object.
    EXPECT_EQ(dynamic_cast<DragRacing::Settings::ZorvaneSettings*>(volumes.get()), settings.get());
    EXPECT_EQ(dynamic_cast<DragRacing::Settings::ZorvaneSettings*>(app.get()), settings.get());
    volumes->SetMusicVolume(0.25f);
    EXPECT_FLOAT_EQ(settings->MusicVolume(), 0.25f);

    // A new task object runs here, so only the locator can carry the settings over from the first
    // run.
    Run();
    EXPECT_EQ(locator.Get<DragRacing::Settings::ZorvaneSettings>(ServiceLocatorScope::Application), settings);
}
