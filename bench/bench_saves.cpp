// The cost of saving and loading a 50-car shared save through the real save manager, in a
// temporary folder; a save's cost on the main thread and through to the disk apart. A save rewrites only the files whose bytes changed; a load with nothing
// changed writes nothing, which the load benchmark checks.
#include <filesystem>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include "engine/core/Runtime.h"
#include "engine/io/FileStorage.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "game/Saves/SaveDataManager.h"

namespace {

namespace fs = std::filesystem;
using DragRacing::Saves::SaveDataManager;

constexpr int Cars = 50;

// A data folder with a 50-car shared save, its backup, the slot file and the settings.
struct SaveFolder {
    fs::path root;
    Engine::Runtime runtime;

    SaveFolder()
    {
        root = fs::temp_directory_path() / ("zorvane-bench-saves-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root);
        runtime.PersistentDataPath = root.string();

        DragRacing::Saves::SlotSharedSaveData record;
        for (int i = 0; i < Cars; ++i) {
            DragRacing::Cars::CarSaveData car;
            car.CarEntityID = 1 + i % 6;
            record.Garage.Cars.push_back(car);
        }
        record.Garage.SelectedCar = 0;
        record.TrophyRoad.Points = 1234;
        Engine::FileStorage::WriteAtomic(root / "Save" / "Shared.data", record.Serialize());
        auto manager = std::make_shared<SaveDataManager>();
        manager->Load(nullptr, false);
        manager->Save(false);
        manager->Load(nullptr, false); // the backup
    }
    ~SaveFolder()
    {
        Korrin::Architecture::AppServiceLocator::Instance().Clear();
        std::error_code ec;
        fs::remove_all(root, ec);
    }

    // Inode numbers change with every atomic replace.
    std::vector<ino_t> Inodes() const
    {
        std::vector<ino_t> inodes;
        for (const auto& name : {"Save/Shared.data", "Save/Shared_backup.data", "Save/SLOT_0.data", "Preferences.json"}) {
            struct stat info {};
            inodes.push_back(::stat((root / name).c_str(), &info) == 0 ? info.st_ino : 0);
        }
        return inodes;
    }
};

// The main thread's cost of a save whose progress changed: the records built and serialised,
// their bytes handed to the writer thread, which replaces the shared file meanwhile (saves
// that come while it writes become one next write). Budget: 0.5 ms median.
void BM_SaveFiftyCars(benchmark::State& state)
{
    SaveFolder folder;
    auto manager = std::make_shared<SaveDataManager>();
    manager->Load(nullptr, false);
    for (auto _ : state) {
        // With no trophy-road owner the section comes from the last saved record.
        manager->CachedSharedSlotData()->TrophyRoad.Points++;
        benchmark::DoNotOptimize(manager->Save(false));
    }
    manager->WaitForWrites(); // after the timed loop
}
BENCHMARK(BM_SaveFiftyCars)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

// The same save waited for until it is on the disk, as a forced save (losing focus, quitting)
// is: the durable atomic replace included.
void BM_SaveFiftyCarsWritten(benchmark::State& state)
{
    SaveFolder folder;
    auto manager = std::make_shared<SaveDataManager>();
    manager->Load(nullptr, false);
    for (auto _ : state) {
        manager->CachedSharedSlotData()->TrophyRoad.Points++;
        manager->Save(false);
        benchmark::DoNotOptimize(manager->WaitForWrites());
    }
}
BENCHMARK(BM_SaveFiftyCarsWritten)->Unit(benchmark::kMicrosecond);

// Nothing changed (the engine clock stands still outside the main loop): every write is skipped.
void BM_SaveFiftyCarsUnchanged(benchmark::State& state)
{
    SaveFolder folder;
    auto manager = std::make_shared<SaveDataManager>();
    manager->Load(nullptr, false);
    for (auto _ : state) {
        benchmark::DoNotOptimize(manager->Save(false));
        manager->WaitForWrites();
    }
}
BENCHMARK(BM_SaveFiftyCarsUnchanged)->Unit(benchmark::kMicrosecond);

// The floor under a changed save: one durable atomic replace of the same file (two fsyncs).
void BM_OneAtomicReplace(benchmark::State& state)
{
    SaveFolder folder;
    auto path = folder.root / "Save" / "Shared.data";
    auto bytes = Engine::FileStorage::ReadAll(path);
    for (auto _ : state) {
        bytes[8] ^= 1;
        Engine::FileStorage::WriteAtomic(path, bytes);
    }
}
BENCHMARK(BM_OneAtomicReplace)->Unit(benchmark::kMicrosecond);

void BM_LoadFiftyCars(benchmark::State& state)
{
    SaveFolder folder;
    auto before = folder.Inodes();
    for (auto _ : state) {
        auto manager = std::make_shared<SaveDataManager>();
        manager->Load(nullptr, false);
        benchmark::DoNotOptimize(manager->SlotSharedSaveData);
    }
    int rewritten = 0;
    auto after = folder.Inodes();
    for (std::size_t i = 0; i < before.size(); ++i) rewritten += before[i] != after[i];
    state.counters["files_rewritten"] = rewritten;
}
BENCHMARK(BM_LoadFiftyCars)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
