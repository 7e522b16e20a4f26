/*
 * Plays the settings window in a headless game and checks what its switches and buttons do to the
 * settings, saves, browser, windows and sound. GameRun starts the game up to the menu, finds the
 * window's presenter and view, and turns clicks and the back key into input followed by stepped
 * frames. Destroying it ends the run, so two scopes on one data folder make a restart. A closed
 * window lies in a pool object under the canvas, so a test that closes it waits for it to return
 * there before going on. Results are read from the services and from the drawn frame, not from the
 * clicks themselves.
 */
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"
#include "framework/Audio/MusicPlayer.h"
#include "framework/Audio/SoundPlayer.h"
#include "game/Scenes/GameAudio.h"
#include "game/UI/CloudSave/CloudSaveSettingsPresenter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MainLoop.h"
#include "engine/core/Runtime.h"
#include "engine/core/TestDriver.h"
#include "engine/input/InputActions.h"
#include "engine/input/UiInput.h"
#include "engine/platform/PlatformServices.h"
#include "engine/platform/RecordingBrowser.h"
#include "engine/render/FrameRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "framework/Saves/ISaveable.h"
#include "framework/Saves/SaveSystem.h"
#include "framework/UI/WindowManager.h"
#include "game/Scenes/GameScenes.h"
#include "tests/game/Scenes/MenuStart.h"
#include "game/Scenes/SceneNames.h"
#include "game/Settings/SettingsWindowPresenter.h"
#include "game/Settings/SettingsWindowView.h"
#include "game/Settings/ZorvaneSettings.h"

namespace {

using DragRacing::Settings::SettingsWindowPresenter;
using DragRacing::Settings::SettingsWindowView;
using DragRacing::Settings::ZorvaneSettings;
using Korrin::Architecture::AppServiceLocator;
using Korrin::Architecture::ServiceLocatorScope;

// Registered with the save system as one more saveable, so its count is the number of saves the
// system has run since then. It reports success, so the counter itself never makes a save fail.
class CountingSaveable final : public Korrin::Saves::ISaveable {
public:
    bool Save(bool) override
    {
        ++saves;
        return true;
    }
    int saves = 0;
};

// The game on a data folder, drawn headless, played by scripted pointer clicks and the back key
// from the end of the Loader's start-up until the platform ends it.
class GameRun {
public:
    // Fatal assertions can't be used in a constructor, so the outcome is kept in started and in
    // pointers that stay null when a lookup fails. A test has to assert these before it uses the
    // window or the view.
    explicit GameRun(const std::filesystem::path& data) : driver(runtime), frames(runtime)
    {
        runtime.PersistentDataPath = data.string();
        DragRacing::Scenes::RegisterGameScenes(runtime);
        runtime.LoadScene(DragRacing::Scenes::LoaderScene);
        started = Testing::StepUntilMenu(runtime, driver);
        driver.StepSeconds(0.5); // the screen fader uncovers the screen
        for (auto* canvas : runtime.FindObjectsOfType<Engine::Canvas>())
            if (canvas->GetGameObject()->Name() == "Canvas") canvasObject = canvas->GetGameObject();
        // The window is still closed in its pool at this point, so the lookup has to reach objects
        // that aren't showing.
        window = canvasObject ? canvasObject->GetComponentInChildren<SettingsWindowPresenter>(true) : nullptr;
        view = window ? window->GetGameObject()->GetComponent<SettingsWindowView>() : nullptr;
    }
    // Ends the run while the runtime, driver and renderer are still alive, since members are
    // destroyed after this body.
    ~GameRun() { Engine::MainLoop::Shutdown(runtime); }

    // Asks the locator at the time of the call. A test fetches the settings again after a restart
    // instead of keeping the pointer from the earlier run.
    static std::shared_ptr<ZorvaneSettings> Settings()
    {
        return AppServiceLocator::Instance().Get<ZorvaneSettings>(ServiceLocatorScope::Application);
    }
    Korrin::UI::WindowManager* Windows() const { return Korrin::UI::WindowManager::Existing(); }

    // Sends a press and a release at the object's centre within one frame. The input carries a
    // position and no target, so the object must be where a pointer can reach it. On a null object
    // the assertion leaves this method alone: the failure is recorded, but the calling test goes
    // on.
    void Click(Engine::GameObject* object)
    {
        ASSERT_NE(object, nullptr);
        const auto at = object->GetComponent<Engine::RectTransform>()->WorldRect().Center();
        auto& input = Engine::UiInput::Current();
        // Drops pointers left from earlier, so the frame sees this click and nothing else.
        input.Clear();
        input.Pointers = {{Engine::PointerEventType::Down, -1, at, {}}, {Engine::PointerEventType::Up, -1, at, {}}};
        driver.Step();
        // Without this the next step would find the same press and release again.
        input.Clear();
    }
    // Searches below the main canvas, so the hub's buttons are found as well as a window's.
    void Click(const std::string& name) { Click(Testing::FindNamed(canvasObject, name)); }
    // Builds the path from one name: "Music" gives "Toggles/MusicRow/MusicToggle".
    void ClickToggle(const std::string& name) { Click(window->GetGameObject()->Find("Toggles/" + name + "Row/" + name + "Toggle")); }
    // The press and the release get a frame each, so the game sees the key go down and come up.
    // Left pressed, the action could not give a new press the next time.
    void PressBack()
    {
        auto back = Engine::InputActions::Current().BackAction;
        back->Press();
        driver.Step();
        back->Release();
        driver.Step();
    }
    // Waits up to 60 steps for the view to be ready and asks for the focus after that, so true
    // means the window is both filled and in front.
    bool OpenByButton()
    {
        Click("SettingsButton");
        return driver.StepUntil([this] { return view->IsReady(); }, 60) && Windows()->IsFocused(window);
    }
    // The parent tells where the window is: it hangs under the pool while closed and is moved out
    // to be shown.
    bool InPool() const { return window->GetGameObject()->Parent() == canvasObject->Find("WindowPool"); }

    // Comes first because the driver and the renderer are built from it, and members are destroyed
    // in reverse order.
    Engine::Runtime runtime;
    Engine::TestDriver driver;
    Engine::FrameRenderer frames;
    bool started = false;
    // The three pointers refer to objects that belong to the runtime's scene, so they hold no
    // longer than this run.
    Engine::GameObject* canvasObject = nullptr;
    SettingsWindowPresenter* window = nullptr;
    SettingsWindowView* view = nullptr;
};

// The test framework builds a new fixture for each test, so each starts on an empty folder, as a
// fresh install does. Both runs of a restart test use the folder of one fixture.
class SettingsWindowTest : public ::testing::Test {
protected:
    SettingsWindowTest() : data(std::filesystem::temp_directory_path() / ("zorvane-settings-window-" + std::to_string(::getpid())))
    {
        std::filesystem::remove_all(data);
        std::filesystem::create_directories(data);
    }
    ~SettingsWindowTest() override { std::filesystem::remove_all(data); }

    Engine::LogCapture logs;
    std::filesystem::path data;
};

// Four switches are tapped once and Sound is left alone, so the test also shows that a tap doesn't
// spill over to another setting.
TEST_F(SettingsWindowTest, SettingsChangedByClicksInTheWindowAreKeptAfterARestart)
{
    {
        GameRun run(data);
        ASSERT_TRUE(run.started);
        ASSERT_TRUE(run.window && run.view);
        ASSERT_TRUE(run.InPool());
        ASSERT_TRUE(run.OpenByButton());
        // From a fresh install one tap turns each setting over: music from 1 to 0, vibrations and
        // day cycle from true to false, and MPH from false to true.
        for (const char* toggle : {"Music", "Vibrations", "Units", "DayCycle"}) run.ClickToggle(toggle);
        auto settings = GameRun::Settings();
        EXPECT_EQ(settings->SoundVolume(), 1.0f);
        EXPECT_EQ(settings->MusicVolume(), 0.0f);
        EXPECT_FALSE(settings->Vibrations());
        EXPECT_TRUE(settings->MPH());
        EXPECT_FALSE(settings->DayCycle());

        run.PressBack(); // the back key closes it
        // Closing takes some frames, so the window's return to the pool is waited for.
        ASSERT_TRUE(run.driver.StepUntil([&] { return run.InPool(); }, 60));
        EXPECT_FALSE(run.Windows()->IsOpened(run.window));
    }
    {
        GameRun run(data);
        ASSERT_TRUE(run.started);
        // The settings are read before the window opens, so the values come from the saved data
        // and not from anything the window does on showing.
        auto settings = GameRun::Settings();
        EXPECT_EQ(settings->SoundVolume(), 1.0f);
        EXPECT_EQ(settings->MusicVolume(), 0.0f);
        EXPECT_FALSE(settings->Vibrations());
        EXPECT_TRUE(settings->MPH());
        EXPECT_FALSE(settings->DayCycle());

        ASSERT_TRUE(run.OpenByButton());
        EXPECT_TRUE(run.view->_soundToggle->IsOn);
        EXPECT_FALSE(run.view->_musicToggle->IsOn);
        EXPECT_FALSE(run.view->_vibrationsToggle->IsOn);
        EXPECT_TRUE(run.view->_unitsToggle->IsOn);
        EXPECT_FALSE(run.view->_dayCycleToggle->IsOn);

        // What a person sees, kept under the build folder; probed at the title and two switches.
        run.driver.Step();
        ASSERT_TRUE(run.frames.SaveScreenshot("settings_window.png"));
        auto* title = run.window->GetGameObject()->Find("Title");
        ASSERT_NE(title, nullptr);
        // The frame keeps the source of what it drew, so a hit means the title really was drawn
        // and doesn't just exist in the scene.
        EXPECT_NE(run.frames.LastFrame().FindBySource(title->GetComponent<Engine::TextLabel>()), nullptr);
        auto pixels = run.frames.Rasterize();
        // Reads one pixel 6 in from the toggle's left edge at half its height: with a left edge at
        // 100 and a centre at y 40 that is pixel (106, 40).
        const auto probe = [&](Engine::GameObject* toggle) {
            const auto rect = toggle->GetComponent<Engine::RectTransform>()->WorldRect();
            return pixels->GetPixel(static_cast<int>(rect.xMin() + 6), static_cast<int>(rect.Center().y));
        };
        const auto music = probe(run.view->_musicToggle->GetGameObject());
        const auto units = probe(run.view->_unitsToggle->GetGameObject());
        // Compares channels instead of exact colours, so a small change of shade still passes.
        // Green 0.7 against red 0.3 differs by 0.4 and reads as on, while grey has nearly equal
        // channels.
        EXPECT_GT(units.g, units.r + 0.2f); // on: green
        EXPECT_LT(std::abs(music.g - music.r), 0.1f); // off: grey
    }
}

// The save count is the thread through this test: 0 after the window shows, 6 after six taps, and
// still 6 after the other buttons and a second showing.
TEST_F(SettingsWindowTest, EachToggleTapSavesOnceShowingSavesNothingAndTheButtonsDoTheirPart)
{
    CountingSaveable counting; // outlives the run: the platform's end saves too
    auto browser = std::make_shared<Engine::RecordingBrowser>();
    GameRun run(data);
    ASSERT_TRUE(run.started && run.window);
    // Put in place before a link is clicked, so the addresses are recorded here instead of being
    // opened.
    Engine::PlatformServices::Of(run.runtime).SetBrowser(browser);
    // Registered after start-up and before the window opens, so the count leaves out start-up and
    // would catch a save made by showing the window.
    Korrin::Saves::SaveSystem::Register(&counting);
    auto settings = GameRun::Settings();
    settings->SetSoundVolume(0.4f); // a level the switch can't show exactly

    ASSERT_TRUE(run.OpenByButton());
    EXPECT_EQ(counting.saves, 0);
    // Filling the switches must not write back to the settings: a switch that is on stands for 1,
    // so a write would have turned 0.4 into 1.
    EXPECT_EQ(settings->SoundVolume(), 0.4f);
    EXPECT_TRUE(run.view->_soundToggle->IsOn);

    // A switch to tap, and a check that the setting behind it now has the value this tap should
    // give.
    struct Tap {
        const char* toggle;
        std::function<bool()> changed;
    };
    // The order matters for Sound, which comes twice: its first tap takes 0.4 to 0 and its last
    // takes 0 to 1, so the earlier level isn't brought back.
    const std::vector<Tap> taps = {
        {"Sound", [&] { return settings->SoundVolume() == 0.0f; }},
        {"Music", [&] { return settings->MusicVolume() == 0.0f; }},
        {"Vibrations", [&] { return !settings->Vibrations(); }},
        {"Units", [&] { return settings->MPH(); }},
        {"DayCycle", [&] { return !settings->DayCycle(); }},
        {"Sound", [&] { return settings->SoundVolume() == 1.0f; }}, // back on is full volume
    };
    for (std::size_t i = 0; i < taps.size(); ++i) {
        SCOPED_TRACE(taps[i].toggle);
        run.ClickToggle(taps[i].toggle);
        // The count is compared after each tap, so a missed or doubled save is caught at its own
        // switch. The third tap, with i at 2, expects 3.
        EXPECT_EQ(counting.saves, static_cast<int>(i) + 1);
        EXPECT_TRUE(taps[i].changed());
    }

    // The cloud save button opens the cloud save settings over this window; back returns here.
    {
        auto* button = run.window->GetGameObject()->Find("Buttons/CloudSaveButton");
        ASSERT_NE(button, nullptr);
        run.Click(button);
        // The focused window comes back as a general window type, so the cast is what shows which
        // window it is. A null result fails the check.
        EXPECT_TRUE(dynamic_cast<DragRacing::UI::CloudSaveSettingsPresenter*>(run.Windows()->FocusedWindow()));
        run.PressBack();
        EXPECT_TRUE(run.Windows()->IsFocused(run.window));
    }
    // Where no consent is asked, the privacy button opens the privacy policy. The links open in
    // the browser too.
    for (const char* name : {"PrivacyButton", "DiscordButton", "FennimarButton"})
        run.Click(run.window->GetGameObject()->Find(std::string("Buttons/") + name));
    // The whole list is compared, so the order of the clicks and the absence of extra openings are
    // checked too.
    EXPECT_EQ(browser->Opened(), (std::vector<std::string>{"https://example.com/zorvane/privacy", "https://example.com/zorvane/chat",
                                                           "https://example.com/fennimar"}));
    EXPECT_TRUE(run.Windows()->IsFocused(run.window));
    EXPECT_EQ(counting.saves, 6);

    // Closed and shown again: the switches follow the settings, still without a save.
    run.PressBack();
    ASSERT_TRUE(run.driver.StepUntil([&] { return run.InPool(); }, 60));
    // The taps left the music at 0, so the switch was off when the window closed. Setting a level
    // from outside shows that the window reads the settings anew on opening.
    settings->SetMusicVolume(0.7f);
    ASSERT_TRUE(run.OpenByButton());
    EXPECT_TRUE(run.view->_musicToggle->IsOn);
    EXPECT_EQ(settings->MusicVolume(), 0.7f);
    EXPECT_EQ(counting.saves, 6);
    Korrin::Saves::SaveSystem::Unregister(&counting);
}

} // namespace

// Follows sound from the players to the mixer: first what plays and through which group, then what
// the switches do to the groups' gain.
TEST_F(SettingsWindowTest, TheMenuPlaysItsMusicButtonsClickAndTheSwitchesSilenceTheirGroups)
{
    GameRun run(data);
    ASSERT_TRUE(run.started && run.window);
    auto music = AppServiceLocator::Instance().Get<Korrin::Audio::MusicPlayer>(ServiceLocatorScope::Application);
    ASSERT_TRUE(music);
    // The clip is missing until it has loaded, and a crossfade may still be running after that.
    // Both have to be over before the source is checked.
    ASSERT_TRUE(run.driver.StepUntil([&] { return music->_audioSource->Clip() && !music->Crossfading(); }, 300));
    EXPECT_EQ(music->CurrentHandle()->Key(), DragRacing::Scenes::GameAudio::MenuMusic);
    EXPECT_TRUE(music->_audioSource->IsPlaying());

    // The sound player is registered for the scene under an id, unlike the music player, which
    // belongs to the whole application.
    auto sounds = AppServiceLocator::Instance().Get<Korrin::Audio::SoundPlayer>(ServiceLocatorScope::Scene,
                                                                                DragRacing::Scenes::GameAudio::SoundPlayerId);
    ASSERT_TRUE(sounds);
    ASSERT_TRUE(run.OpenByButton());
    EXPECT_TRUE(sounds->CachedHandle("audio/effects/button_click")); // the button clicked

    auto mixer = Engine::PlatformServices::Of(run.runtime).AudioMixer();
    // Taking the first match with at() makes a missing group throw and fail the test, where an
    // index would read past the end.
    const auto soundGroup = mixer->FindMatchingGroups("Sound").at(0);
    const auto musicGroup = mixer->FindMatchingGroups("Music").at(0);
    EXPECT_EQ(sounds->_audioSource->OutputAudioMixerGroup(), soundGroup);
    EXPECT_EQ(music->_audioSource->OutputAudioMixerGroup(), musicGroup);
    run.ClickToggle("Sound");
    EXPECT_EQ(soundGroup->Gain(), 0.0f);
    // With Sound off the music group must stay at full gain, which shows that the two switches
    // work on separate groups.
    EXPECT_EQ(musicGroup->Gain(), 1.0f);
    run.ClickToggle("Music");
    EXPECT_EQ(musicGroup->Gain(), 0.0f);
    // Both switches go back on, and both groups must return to full gain.
    run.ClickToggle("Sound");
    run.ClickToggle("Music");
    EXPECT_EQ(soundGroup->Gain(), 1.0f);
    EXPECT_EQ(musicGroup->Gain(), 1.0f);
}
