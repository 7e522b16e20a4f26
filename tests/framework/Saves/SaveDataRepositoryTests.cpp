/*
 * Checks how slot numbers turn into file names in the binary repository and into keys in the
 * preferences repository, each with a backup form. Blob is an empty payload that just fills the
 * type parameter.
 */
#include <gtest/gtest.h>

#include "framework/Saves/BaseAppSettingsSaveData.h"
#include "framework/Saves/SaveDataBinaryRepository.h"
#include "framework/Saves/SaveDataPreferencesRepository.h"
#include "framework/Storage/IBinaryData.h"

namespace {

struct Blob : Korrin::Storage::IBinaryData {
    std::int32_t SerializeVersion() const override { return 0; }
    std::vector<std::uint8_t> Serialize() const override { return {0, 0, 0, 0}; }
    void Load(const std::vector<std::uint8_t>&) override {}
};

TEST(SaveDataRepository, FileNamesAndKeysFollowTheSlot)
{
    Korrin::Saves::SaveDataBinaryRepository<Blob> files("folder");
    EXPECT_EQ(files.GetFileName(-1, false), "Shared.data");
    // The backup mark goes before the extension.
    EXPECT_EQ(files.GetFileName(-1, true), "Shared_backup.data");
    EXPECT_EQ(files.GetFileName(-2, true), "Settings_backup.data");
    EXPECT_EQ(files.GetFileName(0, false), "SLOT_0.data");
    EXPECT_EQ(files.GetFileName(3, true), "SLOT_3_backup.data");

    using Preferences = Korrin::Saves::SaveDataPreferencesRepository<Korrin::Saves::BaseAppSettingsSaveData>;
    // Keys have no special names: slot -2, "Settings" among the files, keeps its number here.
    EXPECT_EQ(Preferences::SlotID(-2), "SLOT_-2");
    EXPECT_EQ(Preferences::BackupSlotID(-2), "SLOT_-2_backup");
}

} // namespace
