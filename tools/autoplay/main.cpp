// Plays the game by itself on a simulated clock and writes the balancing logs.
//   autoplay [--days N] [--seed S] [--data-dir DIR] [--out DIR]
#include <sys/resource.h>

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/MainLoop.h"
#include "engine/core/Runtime.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "framework/RPG/AccountActor.h"
#include "framework/RPG/InventoryComponent.h"
#include "framework/RPG/ItemsGameDatabase.h"
#include "game/Autoplay/AutoplayLogger.h"
#include "game/Autoplay/Controller/AutoplayDriver.h"
#include "game/RewardSystems/TrophyRoad.h"
#include "game/Saves/SaveDataManager.h"
#include "game/Scenes/GameScenes.h"
#include "game/Scenes/SceneNames.h"
#include "game/Services/FuelService.h"
#include "game/Services/OnlineTicketService.h"

namespace {

const char* Usage = "usage: autoplay [--days N] [--seed S] [--data-dir DIR] [--out DIR]\n";

// Takes the text only if all of it is a number: for "12x" stoi stops after 2 of 3 characters, so
// the answer is false, though out already holds 12. Empty, non-numeric or out-of-range text makes
// stoi throw and leaves out as it was.
bool ParseInt(const std::string& text, int& out)
{
    try {
        size_t used = 0;
        out = std::stoi(text, &used);
        return used == text.size();
    } catch (const std::exception&) {
        return false;
    }
}

// Gives the id from the cached shared slot, or "none" if there is no save manager, no cached
// record or no id in it. The result is thus not empty for a missing save, which the frame loop in
// main relies on.
std::string SnapshotId()
{
    auto saves = Korrin::Architecture::AppServiceLocator::Instance().Get<DragRacing::Saves::SaveDataManager>(
        Korrin::Architecture::ServiceLocatorScope::Application);
    const auto record = saves ? saves->CachedSharedSlotData() : nullptr;
    return record && record->SnapshotId ? *record->SnapshotId : std::string("none");
}

// One line the long-play run reads after each process: what the player holds at the end, and
// the save's snapshot as loaded and as left.
void PrintSummary(const DragRacing::AutoplayDriver* driver, const std::string& loadedSnapshot)
{
    using Korrin::Architecture::AppServiceLocator;
    using Korrin::Architecture::ServiceLocatorScope;
    auto& locator = AppServiceLocator::Instance();
    // Both stay 0 if the account, the item database or the inventory can't be found, so a zero
    // here can also mean that something was absent.
    float coins = 0, gems = 0;
    if (auto account = locator.Get<Korrin::RPG::AccountActor>(ServiceLocatorScope::Application))
        if (auto items = locator.Get<Korrin::RPG::Items::ItemsGameDatabase>(ServiceLocatorScope::Application))
            if (auto* inventory = account->GetComponentFromLocator<Korrin::RPG::Items::InventoryComponent>()) {
                coins = inventory->GetAmount(items->GetItemByEntityID(1).get());
                gems = inventory->GetAmount(items->GetItemByEntityID(3).get());
            }
    // The services may be absent too; their figures are then printed as -1, which keeps them apart
    // from a real 0.
    const auto fuel = locator.Get<DragRacing::Services::FuelService>(ServiceLocatorScope::Application);
    const auto tickets = locator.Get<DragRacing::Services::OnlineTicketService>(ServiceLocatorScope::Application);
    const auto road = locator.Get<DragRacing::RewardSystems::TrophyRoad>(ServiceLocatorScope::Application);
    rusage usage{};
    // On Linux ru_maxrss is the peak resident memory of the process in kilobytes, not the current
    // use.
    getrusage(RUSAGE_SELF, &usage);
    std::printf("autoplay: sessions=%d races=%d coins=%.0f gems=%.0f fuel=%d tickets=%d trophyPoints=%d level=%d maxRssKb=%ld "
                "loadedSnapshot=%s savedSnapshot=%s\n",
                driver ? driver->SessionsPlayed() : 0, driver ? driver->RacesFinished() : 0, coins, gems, fuel ? fuel->Current() : -1,
                tickets ? tickets->Current() : -1, road ? road->Points() : -1, road ? road->LocalUserLevel() : -1, usage.ru_maxrss,
                loadedSnapshot.c_str(), SnapshotId().c_str());
}

} // namespace

// Reads the options, prepares the data folder, then runs frames until the game asks to quit, shuts
// down and prints the summary. The exit code is 0 for a finished run or --help, 1 if the data
// folder can't be made and 2 for a bad argument.
int main(int argc, char** argv)
{
    DragRacing::AutoplayDriver::Options options;
    int seed = 0;
    std::string dataDir = "autoplay-data";
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option that comes last without its value fails its condition and ends in the
        // bad-argument branch. So does "--days 0", since the count must be above zero; the message
        // names the option, not the value.
        const bool hasValue = i + 1 < argc;
        if (arg == "--help") {
            std::cout << Usage;
            return 0;
        } else if (arg == "--days" && hasValue && ParseInt(argv[i + 1], options.Days) && options.Days > 0) {
            // Steps over the value, which would otherwise be read as the next option.
            ++i;
        } else if (arg == "--seed" && hasValue && ParseInt(argv[i + 1], seed)) {
            ++i;
        } else if (arg == "--data-dir" && hasValue) {
            dataDir = argv[++i];
        } else if (arg == "--out" && hasValue) {
            options.LogsFolder = argv[++i];
        } else {
            std::cerr << "autoplay: bad argument " << arg << "\n" << Usage;
            return 2;
        }
    }
    std::error_code ec;
    // A folder that already exists is no error, so a later run can go on from the same data.
    std::filesystem::create_directories(dataDir, ec);
    if (ec) {
        std::cerr << "autoplay: can't make the data folder " << dataDir << ": " << ec.message() << "\n";
        return 1;
    }

    Engine::Runtime runtime;
    // The path and the seed are set before any scene is registered or loaded, so code that runs at
    // load already finds them.
    runtime.PersistentDataPath = dataDir;
    runtime.SharedRandom().InitState(seed);
    DragRacing::Scenes::RegisterGameScenes(runtime);
    DragRacing::AutoplayDriver::RegisterScene(runtime, options);
    runtime.LoadScene(DragRacing::AutoplayDriver::SceneName);
    // As fast as the machine goes: the clocks are virtual.
    std::string loadedSnapshot;
    while (!runtime.QuitRequested()) {
        runtime.Frame(runtime.FrameLength());
        // Taken once, on the first frame that finds the menu scene. SnapshotId gives "none" rather
        // than an empty text, so even a run without a save doesn't read it again later, when the
        // game may have saved.
        if (loadedSnapshot.empty() && runtime.GetSceneByName(DragRacing::Scenes::MenuScene)) loadedSnapshot = SnapshotId();
    }
    const auto* driver = runtime.FindObjectOfType<DragRacing::AutoplayDriver>(true);
    // Quitting saves; the summary reads what was left on the disk.
    Engine::MainLoop::Shutdown(runtime);
    PrintSummary(driver, loadedSnapshot);
    DragRacing::AutoplayLogger::Reset();
    return 0;
}
