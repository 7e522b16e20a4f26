#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/io/FileStorage.h"
#include "game/Saves/SlotSharedSaveData.h"

namespace {

namespace fs = std::filesystem;
using DragRacing::Saves::SlotSharedSaveData;

int RunGame(const fs::path& data, const fs::path& cloud, const fs::path& log)
{
    const std::string command = std::string(ZORVANE_EXE) + " --headless --frames 300 --data-dir '" + data.string() +
                                "' --cloud-dir '" + cloud.string() + "' > '" + log.string() + "' 2>&1";
    return std::system(command.c_str());
}

SlotSharedSaveData ReadShared(const fs::path& data)
{
    SlotSharedSaveData record;
    record.Load(Engine::FileStorage::ReadAll(data / "Save" / "Shared.data"));
    return record;
}

// The progress alone: when and under which snapshot it was written doesn't count.
std::vector<std::uint8_t> Progress(SlotSharedSaveData record)
{
    record.SaveCreated = Engine::DateTime(1);
    record.SnapshotId = std::string();
    record.BaseCloudSnapshotId = std::string();
    return record.Serialize();
}

} // namespace

// Two game folders over one cloud folder, run one after the other: the second device starts
// with nothing, takes the first one's save from the cloud and restarts on it.
TEST(TwoDevicesEndToEnd, TheSecondDeviceContinuesTheFirstOnesProgress)
{
    Engine::Runtime runtime; // records read and written here need its clock
    const fs::path root = fs::temp_directory_path() / ("zorvane_cloud_e2e_" + std::to_string(::getpid()));
    fs::remove_all(root);
    const fs::path a = root / "a", b = root / "b", cloud = root / "cloud";
    fs::create_directories(a / "Save");

    // Device A has progress of its own: a wallet the new-account grant would never give.
    SlotSharedSaveData seeded;
    seeded.AccountInventory.push_back({1, 2, 0, 777.0f});
    const auto bytes = seeded.Serialize();
    Engine::FileStorage::WriteAtomic(a / "Save" / "Shared.data", bytes);

    ASSERT_EQ(RunGame(a, cloud, root / "a.log"), 0);
    ASSERT_TRUE(fs::exists(cloud / "cloud_save.json"));
    ASSERT_EQ(RunGame(b, cloud, root / "b.log"), 0);

    const auto first = ReadShared(a);
    const auto second = ReadShared(b);
    ASSERT_FALSE(first.AccountInventory.empty());
    EXPECT_EQ(first.AccountInventory.front().Amount, 777.0f);
    EXPECT_EQ(Progress(second), Progress(first));
    fs::remove_all(root);
}
