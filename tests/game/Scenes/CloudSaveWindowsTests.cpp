/*
 * Plays two devices against one shared cloud folder and checks that a conflict between their saves
 * is put to the player and that the chosen progress survives. A device is a data folder plus a
 * runtime of its own; destroying it and building another on the same folder stands for closing and
 * reopening the game. The tests seed saves on disk, start a device, tap a choice, then read the
 * coins back from the save file. Devices live one after another, not side by side, since they
 * share process-wide services and input. The last tests check the preview texts, the single answer
 * and the settings state without a whole start.
 */
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/core/MainLoop.h"
#include "engine/core/SceneInstance.h"
#include "engine/core/TestDriver.h"
#include "engine/input/UiInput.h"
#include "engine/io/FileStorage.h"
#include "engine/platform/PlatformServices.h"
#include "engine/render/FrameRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "framework/RPG/AccountActor.h"
#include "framework/RPG/InventoryComponent.h"
#include "framework/RPG/ItemsGameDatabase.h"
#include "framework/Saves/SaveSystem.h"
#include "game/Saves/SlotSharedSaveData.h"
#include "game/Scenes/CloudSaveWindowsUi.h"
#include "game/Scenes/GameScenes.h"
#include "game/Scenes/SceneNames.h"
#include "game/Services/MobileGameServices/MobileGameService.h"
#include "game/UI/CloudSave/CloudSaveConflictPresenter.h"
#include "game/UI/CloudSave/CloudSavePreviewPresenter.h"
#include "game/UI/CloudSave/CloudSaveSettingsPresenter.h"
#include "game/UI/FirstCar/BuyFirstCarPresenter.h"
#include "game/UI/MainMenu/MainMenuScreenPresenter.h"
#include "tests/game/Scenes/MenuStart.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ScopedTimeZone.h"

namespace {

namespace fs = std::filesystem;
using namespace DragRacing;
using Services::MobileGameServices::CloudSaveMetaData;
using Services::MobileGameServices::MobileGameService;
using UI::CloudSaveConflictPresenter;

// The entity id of the item whose amount the tests seed, earn and read back.
constexpr std::int32_t Coins = 1;

// The locale for the test's date texts, whatever the machine's.
class ScopedLocale {
public:
    // LC_ALL overrides the other locale variables, so setting it is enough. The old value is
    // copied before the change because the pointer from getenv may not survive setenv.
    explicit ScopedLocale(const char* name)
    {
        if (const char* old = std::getenv("LC_ALL")) _old = old;
        ::setenv("LC_ALL", name, 1);
    }
    ~ScopedLocale()
    {
        if (_old)
            ::setenv("LC_ALL", _old->c_str(), 1);
        else
            ::unsetenv("LC_ALL");
    }

private:
    // Empty means the variable was not set at all, which the destructor restores by unsetting it;
    // a variable set to an empty text is put back as such.
    std::optional<std::string> _old;
};

// One device: its own data folder over the shared cloud folder, its own runtime.
class Device {
public:
    Device(const fs::path& data, const fs::path& cloud) : _driver(_runtime), _frames(_runtime)
    {
        fs::create_directories(data / "Save");
        // Both folders and the clock are set before the loader scene is loaded, since start-up
        // reads the saves. The fixed clock keeps dates independent of the machine's.
        _runtime.PersistentDataPath = data.string();
        Engine::PlatformServices::Of(_runtime).CloudDir = cloud.string();
        _driver.SetUtcNow(Engine::DateTime(2026, 3, 2, 10, 0, 0, 0, Engine::DateTimeKind::Utc));
        // Subscribed before the first load, so that entering the loader scene is counted from the
        // start. A restart shows up as one more count.
        _runtime.OnActiveSceneChanged.Subscribe([this](Engine::SceneInstance*, Engine::SceneInstance* scene) {
            if (scene && scene->Name() == Scenes::LoaderScene) ++loaderStarts;
        });
        Scenes::RegisterGameScenes(_runtime);
        _runtime.LoadScene(Scenes::LoaderScene);
    }
    ~Device() { Engine::MainLoop::Shutdown(_runtime); }

    // A save of the device's own, never synchronised, with this many coins.
    static void Seed(const fs::path& data, float coins)
    {
        Engine::Runtime runtime; // records are written with its clock
        fs::create_directories(data / "Save");
        Saves::SlotSharedSaveData seeded;
        // One inventory row is the whole of the seeded progress. It goes to the same Shared.data
        // file that Held reads.
        seeded.AccountInventory.push_back({Coins, 2, 0, coins});
        Engine::FileStorage::WriteAtomic(data / "Save" / "Shared.data", seeded.Serialize());
    }

    // The comma expression steps one more second once the menu is reached and then yields true.
    // When the menu isn't reached, && stops before it and the result is false.
    bool UntilMenu() { return Testing::StepUntilMenu(_runtime, _driver, 1200) && (_driver.StepSeconds(1), true); }
    CloudSaveConflictPresenter* Conflict() const { return _runtime.FindObjectOfType<CloudSaveConflictPresenter>(true); }
    bool UntilConflict()
    {
        return _driver.StepUntil([this] { return Conflict() && Conflict()->IsShowed(); }, 1200) && (_driver.StepSeconds(1), true);
    }
    std::string Text(const std::string& path) const
    {
        auto* object = Conflict()->GetGameObject()->Find(path);
        // A missing object gives a readable marker with its path, so a failed comparison names
        // what was not found.
        return object ? object->GetComponent<Engine::TextLabel>()->Text : "<missing " + path + ">";
    }
    // One frame carrying the clicks at the object's centre.
    void Tap(Engine::GameObject* object, int times = 1)
    {
        ASSERT_TRUE(object && object->ActiveInHierarchy());
        // Brings the layout up to date first, because the tap is aimed at the centre of the
        // object's rectangle as it stands now.
        Engine::Canvas::ForceUpdateCanvases();
        const auto at = object->GetComponent<Engine::RectTransform>()->WorldRect().Center();
        auto& input = Engine::UiInput::Current();
        input.Clear();
        // All presses go into the same frame: two taps queue Down, Up, Down, Up before the single
        // step, so the second arrives before any later frame could hide the button.
        for (int i = 0; i < times; ++i) {
            input.Pointers.push_back({Engine::PointerEventType::Down, -1, at, {}});
            input.Pointers.push_back({Engine::PointerEventType::Up, -1, at, {}});
        }
        _driver.Step();
        // Cleared again so that the next step doesn't replay the clicks.
        input.Clear();
    }
    // Reads the save file rather than the running game, so it proves what was written. An item
    // without a row counts as 0.
    float Held(std::int32_t itemId) const
    {
        Saves::SlotSharedSaveData record;
        record.Load(Engine::FileStorage::ReadAll(fs::path(_runtime.PersistentDataPath) / "Save" / "Shared.data"));
        for (const auto& item : record.AccountInventory)
            if (item.ItemEntityID == itemId) return item.Amount;
        return 0;
    }

    // Coins earned in play, saved and sent to the cloud.
    void Play(float coins)
    {
        auto actor = Korrin::Architecture::AppServiceLocator::Instance().Get<Korrin::RPG::AccountActor>(
            Korrin::Architecture::ServiceLocatorScope::Application);
        auto items = Korrin::Architecture::AppServiceLocator::Instance().Get<Korrin::RPG::Items::ItemsGameDatabase>(
            Korrin::Architecture::ServiceLocatorScope::Application);
        ASSERT_TRUE(actor && items);
        actor->GetComponentFromLocator<Korrin::RPG::Items::InventoryComponent>()->Put({items->GetItemByEntityID(Coins), nullptr, 0, coins},
                                                                                       nullptr);
        Korrin::Saves::SaveSystem::Save(true);
        // Held reads the file directly, so the writes have to be finished before this returns. The
        // steps after it leave time for the cloud to receive the save.
        Korrin::Saves::SaveSystem::WaitForWrites();
        _driver.StepSeconds(3);
    }
    // Starts up to the menu; a conflict, when the rows ask for one, is answered with the cloud's.
    bool StartTakingTheCloud(bool& asked)
    {
        asked = false;
        // Start-up can end in three ways: the conflict window, the menu or the first car window.
        // Whichever shows first ends the wait; running out of steps gives false.
        const bool hub = _driver.StepUntil([this] {
            auto* hub = _runtime.FindObjectOfType<UI::MainMenuScreenPresenter>(true);
            auto* firstCar = _runtime.FindObjectOfType<UI::BuyFirstCarPresenter>(true);
            return (Conflict() && Conflict()->IsShowed()) || (hub && hub->IsShowed()) || (firstCar && firstCar->IsShowed());
        }, 1500);
        if (!hub) return false;
        if (Conflict()->IsShowed()) {
            asked = true;
            _driver.StepSeconds(1);
            Tap(Conflict()->GetGameObject()->Find("Panel/CloudSave/ChoiceButton"));
        }
        // After an answer the game may restart, so the menu is awaited in both cases; without a
        // conflict this returns soon.
        return UntilMenu();
    }

    Engine::TestDriver& Driver() { return _driver; }
    Engine::FrameRenderer& Frames() { return _frames; }
    // Tests compare this with a value taken earlier, so the difference counts the restarts since
    // then.
    int loaderStarts = 0;

private:
    // Declared before the driver and the renderer, which are built from it, so it is destroyed
    // after them.
    Engine::Runtime _runtime;
    Engine::TestDriver _driver;
    Engine::FrameRenderer _frames;
};

class CloudSaveConflict : public ::testing::Test {
protected:
    CloudSaveConflict() : root(fs::temp_directory_path() / ("zorvane-conflict-" + std::to_string(::getpid())))
    {
        fs::remove_all(root);
        // Another device's progress is in the cloud; this device has progress of its own.
        Device::Seed(root / "b", 555);
        {
            // The inner scope ends the first device before the second one's save is seeded. Its
            // folder stays, so a test can start it again with its 555 coins.
            Device b(root / "b", root / "cloud");
            // EXPECT is used because the ASSERT macros can't return from a constructor.
            EXPECT_TRUE(b.UntilMenu());
        }
        EXPECT_TRUE(fs::exists(root / "cloud" / "cloud_save.json"));
        Device::Seed(root / "a", 777);
    }
    ~CloudSaveConflict() override { fs::remove_all(root); }

    fs::path root;
};

} // namespace

TEST_F(CloudSaveConflict, TakingTheCloudSaveRestartsOnceOnTheCloudsProgress)
{
    Device a(root / "a", root / "cloud");
    ASSERT_TRUE(a.UntilConflict()) << "a real conflict asks the player";
    EXPECT_EQ(a.Text("Panel/LocalSave/Coins"), "777");
    EXPECT_EQ(a.Text("Panel/CloudSave/Coins"), "555");
    ASSERT_TRUE(a.Frames().SaveScreenshot("cloud_save_conflict_window.png"));
    const int starts = a.loaderStarts;

    // A double tap answers once: one save taken, one restart.
    a.Tap(a.Conflict()->GetGameObject()->Find("Panel/CloudSave/ChoiceButton"), 2);
    ASSERT_TRUE(a.UntilMenu());
    EXPECT_EQ(a.loaderStarts, starts + 1);
    EXPECT_FALSE(a.Conflict()->IsShowed());
    // The save file of this device held 777 before the choice, so 555 shows that the cloud's save
    // replaced it on disk too.
    EXPECT_EQ(a.Held(Coins), 555);
}

TEST_F(CloudSaveConflict, KeepingThisDevicesSaveUploadsItForTheOtherDevices)
{
    {
        Device a(root / "a", root / "cloud");
        ASSERT_TRUE(a.UntilConflict());
        // Taken with the conflict on screen, after start-up has entered the loader scene, so an
        // unchanged count means no restart.
        const int starts = a.loaderStarts;
        a.Tap(a.Conflict()->GetGameObject()->Find("Panel/LocalSave/ChoiceButton"));
        ASSERT_TRUE(a.UntilMenu());
        EXPECT_EQ(a.loaderStarts, starts) << "the local save goes on without a restart";
        EXPECT_FALSE(a.Conflict()->IsShowed());
        EXPECT_EQ(a.Held(Coins), 777);
    }
    // The other device, whose own save the cloud no longer holds, is asked in turn and can
    // take this device's progress.
    Device b(root / "b", root / "cloud");
    // This device still holds 555 while the cloud now holds 777, so the two sides of the window
    // have changed places compared with the first device's view.
    ASSERT_TRUE(b.UntilConflict());
    EXPECT_EQ(b.Text("Panel/LocalSave/Coins"), "555");
    EXPECT_EQ(b.Text("Panel/CloudSave/Coins"), "777");
    b.Tap(b.Conflict()->GetGameObject()->Find("Panel/CloudSave/ChoiceButton"));
    ASSERT_TRUE(b.UntilMenu());
    EXPECT_FALSE(b.Conflict()->IsShowed());
    EXPECT_EQ(b.Held(Coins), 777);
}

// Turns between two devices, A B A B, playing on each: every start ends on the progress of the
// turn before (asked first when the rows say so), and nothing earned is lost on the way.
TEST_F(CloudSaveConflict, TurnsBetweenTwoDevicesKeepEveryTurnsProgress)
{
    // Fresh folders, apart from the fixture's, so the first turn meets an empty cloud.
    const fs::path a = root / "a2", b = root / "b2", cloud = root / "cloud2";
    Device::Seed(a, 100);
    float expected = 100;
    // Even turns play on A, odd ones on B. The starts expect 100, 110, 120 and 130 coins, and the
    // last turn ends on 140. B has no save before turn 1, and A comes back in turn 2 with 110 of
    // its own against 120 in the cloud.
    for (int turn = 0; turn < 4; ++turn) {
        SCOPED_TRACE("turn " + std::to_string(turn));
        Device device(turn % 2 == 0 ? a : b, cloud);
        bool asked = false;
        ASSERT_TRUE(device.StartTakingTheCloud(asked));
        EXPECT_EQ(device.Held(Coins), expected) << (asked ? "asked" : "not asked");
        device.Play(10);
        expected += 10;
        EXPECT_EQ(device.Held(Coins), expected);
    }
}

namespace {

// Needs no device or folders: the window is created directly and fed its metadata by hand.
class CloudSaveWindows : public Testing::EngineFixture {};

} // namespace

TEST_F(CloudSaveWindows, APreviewSumsUpASaveAndAnUnreadableOneCantBeChosen)
{
    // POSIX zone texts count westward, so "CET-1" is one hour ahead of UTC and a save of 10:00
    // must read 11:00. The C locale fixes the order as month, day, year.
    Testing::ScopedTimeZone zone("CET-1");
    ScopedLocale locale("C");
    Scenes::CreateCloudSaveConflictWindow();
    auto* window = Runtime().FindObjectOfType<CloudSaveConflictPresenter>(true);
    ASSERT_TRUE(window);
    CloudSaveMetaData newer;
    newer.Saved = Engine::DateTime(2026, 3, 2, 10, 0, 0, 0, Engine::DateTimeKind::Utc);
    newer.Wins = 12;
    newer.Coins = 3400;
    newer.Gems = 0;
    // One above the newest version the game knows, the smallest value that has to be turned down.
    newer.SaveVersion = CloudSaveMetaData::NewestSaveVersion + 1;
    int answers = 0;
    // The first argument fills the local side and the second the cloud side; no value means that
    // nothing is known about that save.
    window->ShowSaveConflict(std::nullopt, newer, [&](bool) { ++answers; });
    Step();
    ASSERT_TRUE(window->IsShowed());
    auto text = [&](const std::string& path) { return window->GetGameObject()->Find("Panel/" + path)->GetComponent<Engine::TextLabel>()->Text; };
    auto shown = [&](const std::string& path) { return window->GetGameObject()->Find("Panel/" + path)->ActiveInHierarchy(); };
    // Without metadata: no date, UNKNOWN three times, no note, a choice.
    EXPECT_EQ(text("LocalSave/Saved"), "");
    for (const char* figure : {"Wins", "Coins", "Gems"}) EXPECT_EQ(text(std::string("LocalSave/") + figure), "UNKNOWN");
    EXPECT_FALSE(shown("LocalSave/InvalidVersion"));
    EXPECT_TRUE(shown("LocalSave/ChoiceButton"));
    // A save of a newer version: local time in the system's format, the note, no choice.
    EXPECT_EQ(text("CloudSave/Saved"), "03/02/26 11:00:00");
    EXPECT_EQ(text("CloudSave/Wins"), "12");
    EXPECT_EQ(text("CloudSave/Coins"), "3400");
    EXPECT_EQ(text("CloudSave/Gems"), "0");
    EXPECT_TRUE(shown("CloudSave/InvalidVersion"));
    EXPECT_FALSE(shown("CloudSave/ChoiceButton"));

    // Each conflict takes one answer; the next conflict takes its own.
    window->UseLocalSave();
    // The first call has answered already, so this one and the next must be ignored and the count
    // stays at 1.
    window->UseLocalSave();
    window->UseCloudSave();
    EXPECT_EQ(answers, 1);
    // This callback adds 10 instead of 1, so the total tells the conflicts apart: 1 + 10 = 11
    // means one answer from each.
    window->ShowSaveConflict(std::nullopt, std::nullopt, [&](bool) { answers += 10; });
    window->UseCloudSave();
    EXPECT_EQ(answers, 11);
    // The back key doesn't close it: it waits for the choice.
    window->SetFocus(false);
    Step();
    EXPECT_TRUE(window->IsShowed());
}

TEST(CloudSaveSettingsState, TheFirstMatchingRowGivesTheState)
{
    using P = UI::CloudSaveSettingsPresenter;
    struct Case {
        bool autoSync, syncing;
        const char* user;
        P::State state;
    };
    // Rows overlap on purpose to fix the order of precedence: automatic synchronisation being off
    // wins over a running one, a running one wins over the user, and the user id decides only when
    // neither applies.
    const Case cases[] = {
        {false, false, "", P::AutoSyncOff}, {false, true, "user", P::AutoSyncOff}, {true, true, "", P::Synchronising},
        {true, true, "user", P::Synchronising}, {true, false, "user", P::SignedIn}, {true, false, "", P::NoUser},
    };
    // The inputs are streamed so that a failure shows which row it came from.
    for (const auto& c : cases) EXPECT_EQ(P::StateOf(c.autoSync, c.syncing, c.user), c.state) << c.autoSync << c.syncing << c.user;
}

TEST(CloudSaveDates, LocalTimeInTheSystemsFormatAndNothingForAnUnknownDate)
{
    // "EST+5" is five hours behind UTC, so 03:04:05 on the 27th becomes 22:04:05 on the 26th: the
    // date has to be converted along with the time.
    Testing::ScopedTimeZone zone("EST+5");
    ScopedLocale locale("C");
    using UI::CloudSavePreviewPresenter;
    EXPECT_EQ(CloudSavePreviewPresenter::LocalDateTimeText(Engine::DateTime(2026, 12, 27, 3, 4, 5, 0, Engine::DateTimeKind::Utc)),
              "12/26/26 22:04:05");
    // The smallest date stands for an unknown one and gives an empty text, just as a missing value
    // does.
    EXPECT_EQ(CloudSavePreviewPresenter::LocalDateTimeText(Engine::DateTime::MinValue()), "");
    EXPECT_EQ(CloudSavePreviewPresenter::LocalDateTimeText(std::nullopt), "");
}
