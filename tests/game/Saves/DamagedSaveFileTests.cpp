/*
 * Plants spoilt save files and settings, loads them as a start of the game would, and checks which
 * progress is used, what is set aside under a new name, what the backup holds and what is logged.
 * The spoilt bytes mostly come from real records that are serialized and then cut, extended or
 * altered, so a case differs from a good file in one known way. A usual test empties the folder
 * and the log, writes its files, loads, and then saves again to see that play can go on. Writes
 * finish in the background, so files are read after WaitForWrites.
 */
#include <algorithm>
#include <fstream>
#include <optional>
#include <functional>
#include <iterator>

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/io/FileStorage.h"
#include "engine/io/PreferencesStore.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "framework/Storage/PreferencesStorage.h"
#include "game/Saves/SaveDataManager.h"
#include "tests/game/Saves/SaveBytes.h"
#include "tests/support/EngineFixture.h"

namespace {

using DragRacing::Saves::SaveDataManager;
using DragRacing::Saves::SlotSharedSaveData;
using Engine::LogLevel;
using Korrin::Architecture::AppServiceLocator;
namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// A file that can't be opened gives empty bytes, the same as an empty file. Don't use it on a
// FIFO: opening one for reading waits for a writer.
Bytes ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Replaces what the file held and makes the folder if needed. The stream closes on return, so a
// load straight after sees the whole content.
void WriteFile(const fs::path& path, const Bytes& bytes)
{
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

Bytes RecordWithPoints(int points)
{
    SlotSharedSaveData record;
    record.TrophyRoad.Points = points;
    return record.Serialize();
}

// A rename keeps the inode while a replaced file gets a new one, which is how the tests tell
// moved, untouched and rewritten files apart. lstat looks at a link itself rather than its target;
// an entry that isn't there gives 0.
ino_t InodeOf(const fs::path& path)
{
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 ? info.st_ino : 0;
}

// Entries of the folder whose name holds the fragment.
std::vector<fs::path> Named(const fs::path& folder, const std::string& fragment)
{
    std::vector<fs::path> found;
    // The iterator throws if the folder doesn't exist and lists entries in no set order, so
    // callers need the folder in place and can't rely on which match comes first.
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().find(fragment) != std::string::npos) found.push_back(entry.path());
    return found;
}

// How the main file is spoilt; the good backup (250 points) is always there.
struct SharedCase {
    const char* name;
    // Runs after the backup is written and leaves the main file in its spoilt state, or does
    // nothing for the case with no main file.
    std::function<void(const fs::path& main)> make;
    // 250 means the backup was used and 40 the main file itself.
    int loadedPoints;       // -1: nothing loaded
    const char* asideTag;   // "" when nothing is set aside
    // True where the main record can still be read, as with bytes after its end or damage inside
    // one quest; the entries that can't be used as a record are moved away.
    bool asideIsCopy;       // copied (the main file stays) rather than moved
    LogLevel level;
    const char* logFragment;
};

// 40 points against the backup's 250, so the loaded number shows which of the two files was read.
Bytes Good40() { return RecordWithPoints(40); }

// A record with a started daily quest; damaged: one bit of the quest's saved state flipped.
Bytes WithQuest(int points, bool damaged, bool weekly = false)
{
    SlotSharedSaveData record;
    record.TrophyRoad.Points = points;
    auto& quests = weekly ? record.WeeklySeasonQuests.QuestRecords : record.DailySeasonQuests.QuestRecords;
    // Quest 7 keeps its state as JSON text inside the binary record, so the record can be read to
    // its end even when that text is broken.
    quests.push_back({7, R"({"State":2,"ObjectivesSaveData":{}})", 0, 0});
    Bytes bytes = record.Serialize();
    if (damaged) {
        const std::string state = R"({"State")";
        // The search has to succeed, as its result is written through: the state must be stored as
        // plain text. Flipping the lowest bit turns the opening brace, 0x7B, into the letter z,
        // 0x7A. The length stays the same, so the fields around it still read correctly and the
        // JSON alone is broken.
        auto at = std::search(bytes.begin(), bytes.end(), state.begin(), state.end());
        *at ^= 0x01;
    }
    return bytes;
}

// Overwrites the first four bytes, where a record has its version, lowest byte first: 14 becomes
// 0E 00 00 00 and -7 becomes F9 FF FF FF. The bytes must be at least four long. Shifting the
// unsigned value keeps the negative case well defined.
Bytes WithVersion(Bytes bytes, std::int32_t version)
{
    for (int i = 0; i < 4; ++i) bytes[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(version) >> (8 * i));
    return bytes;
}

// A properly laid out record of version 0, whose first number is the version. It must be treated
// like the 64 plain zero bytes of the first case: too old to keep, whether or not it makes sense.
Bytes VersionZeroRecord()
{
    using Testing::DefaultSections;
    Testing::SaveBytes stream;
    stream.I32(0).I32(0).I32(0).I32(0).I32(0).I32(0).Append(DefaultSections::Garage()).Append(DefaultSections::Track());
    return stream.bytes;
}

// Built once on first use. The functions in it touch the disk when a test calls them, not when the
// table is made.
const std::vector<SharedCase>& SharedCases()
{
    static const std::vector<SharedCase> cases{
        {"zeros", [](const fs::path& p) { WriteFile(p, Bytes(64, 0)); }, 250, "_old_v0_", false, LogLevel::Warning,
         "too old to keep"},
        {"appended bytes",
         [](const fs::path& p) {
             Bytes bytes = Good40();
             // 64 << 10 is 65536 bytes after a whole record. The record in front is intact, so its
             // 40 points win over the backup and the main file stays in place.
             bytes.insert(bytes.end(), 64 << 10, 0x5A);
             WriteFile(p, bytes);
         },
         40, "_extra_", true, LogLevel::Warning, "bytes after the record"},
        {"random first bytes", [](const fs::path& p) { WriteFile(p, WithVersion(Good40(), 0x3A7F91C4)); }, 250,
         "_damaged_", false, LogLevel::Warning, "no build wrote"},
        {"negative version", [](const fs::path& p) { WriteFile(p, WithVersion(Good40(), -7)); }, 250, "_damaged_", false,
         LogLevel::Warning, "no build wrote"},
        {"truncated", [](const fs::path& p) {
             // The first 30 bytes keep a valid version, so the damage shows when the record ends
             // too early.
             auto good = Good40();
             WriteFile(p, Bytes(good.begin(), good.begin() + 30));
         }, 250,
         "_damaged_", false, LogLevel::Warning, "is damaged"},
        {"huge file",
         [](const fs::path& p) {
             // The file must exist before it can be resized. It ends up at 16777217 bytes, one
             // more than 16 MiB.
             WriteFile(p, {});
             fs::resize_file(p, (16u << 20) + 1); // sparse: costs no disk
         },
         250, "_damaged_", false, LogLevel::Warning, "larger than"},
        {"fifo",
         [](const fs::path& p) {
             // WriteFile isn't used here, so the folder has to be made by hand. Opening a FIFO to
             // read would hang the load, so it has to be recognised by its type.
             fs::create_directories(p.parent_path());
             ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0);
         },
         250, "_damaged_", false, LogLevel::Warning, "not a regular file"},
        {"link to a device",
         [](const fs::path& p) {
             // Reading through this link would never reach an end, so the load has to look at the
             // type of file before the content.
             fs::create_directories(p.parent_path());
             fs::create_symlink("/dev/zero", p);
         },
         250, "_damaged_", false, LogLevel::Warning, "not a regular file"},
        {"version 0 record", [](const fs::path& p) { WriteFile(p, VersionZeroRecord()); }, 250, "_old_v0_", false,
         LogLevel::Warning, "too old to keep"},
        {"plausible newer version",
         [](const fs::path& p) {
             // Version 14 is close enough to be a real later version, unlike 0x3A7F91C4, which is
             // over 981 million and counts as damage.
             Bytes bytes = WithVersion(Good40(), 14);
             bytes.push_back(0xAB); // what version 14 added
             WriteFile(p, bytes);
         },
         250, "_newer_v14_", false, LogLevel::Warning, "newer version of the game"},
        {"missing main", [](const fs::path&) {}, 250, "", false, LogLevel::Warning, "is missing"},
        {"damage inside a quest record", [](const fs::path& p) { WriteFile(p, WithQuest(40, true)); }, 250,
         "_damaged_", true, LogLevel::Warning, "daily season quests, the saved state of quest 7 is damaged"},
        {"damage inside a weekly quest record", [](const fs::path& p) { WriteFile(p, WithQuest(40, true, true)); }, 250,
         "_damaged_", true, LogLevel::Warning, "weekly season quests, the saved state of quest 7 is damaged"},
    };
    return cases;
}

class DamagedSaveFileTest : public Testing::EngineFixture {
protected:
    // The locator outlives a single test, so it is emptied before and after to keep services of
    // one test out of the next.
    DamagedSaveFileTest() { AppServiceLocator::Instance().Clear(); }
    ~DamagedSaveFileTest() override { AppServiceLocator::Instance().Clear(); }

    fs::path Folder() const { return DataDir() / "Save"; }
    fs::path Main() const { return Folder() / "Shared.data"; }
    fs::path Backup() const { return Folder() / "Shared_backup.data"; }
    fs::path Slot() const { return Folder() / "SLOT_0.data"; }

    // A new manager stands for a new start of the game: what it knows comes from the disk. It is
    // returned so that a test can go on to save with it.
    std::shared_ptr<SaveDataManager> Loaded()
    {
        auto manager = std::make_shared<SaveDataManager>();
        manager->Load(nullptr, false);
        return manager;
    }

    // Exactly one line at warning level or above, of that level, naming the file and the fragment.
    void ExpectOneLine(LogLevel level, const std::string& file, const std::string& fragment)
    {
        // The log gathers lines until it is cleared, so callers that run several cases clear it
        // before loading.
        std::vector<std::string> lines;
        for (const auto& entry : Logs().Entries())
            if (entry.level >= LogLevel::Warning) lines.push_back(entry.message);
        // Stops here unless there is exactly one line, as the checks below read lines[0]. A failed
        // assertion leaves this helper but not the calling test.
        ASSERT_EQ(lines.size(), 1u) << (lines.empty() ? "" : lines[0] + " | " + lines.back());
        EXPECT_EQ(Logs().Count(level), 1u) << lines[0];
        EXPECT_NE(lines[0].find("\"" + file + "\""), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find(fragment), std::string::npos) << lines[0];
    }
};

TEST_F(DamagedSaveFileTest, EverySpoiltSharedFileLeavesTheProgressRecoverable)
{
    const Bytes good = RecordWithPoints(250);
    for (const auto& c : SharedCases()) {
        SCOPED_TRACE(c.name);
        // Cases share one folder, so copies set aside by the previous one would upset the counts
        // below.
        fs::remove_all(Folder());
        Logs().Clear();
        WriteFile(Backup(), good);
        c.make(Main());
        // Type, inode and bytes are taken before the load, which may move the file. The FIFO and
        // the device link aren't regular files and the huge one is past the 1 << 24 limit, so
        // their bytes stay empty and the inode stands in as proof.
        Bytes before = fs::is_regular_file(Main()) && fs::file_size(Main()) < (1u << 24) ? ReadFile(Main()) : Bytes();
        // The type of the entry itself, so the link to a device is seen as a link.
        auto type = fs::symlink_status(Main()).type();
        auto inode = InodeOf(Main());

        auto manager = Loaded();

        // What loads.
        if (c.loadedPoints < 0) {
            EXPECT_EQ(manager->SlotSharedSaveData, nullptr);
        } else {
            ASSERT_NE(manager->SlotSharedSaveData, nullptr);
            EXPECT_EQ(manager->SlotSharedSaveData->TrophyRoad.Points, c.loadedPoints);
        }
        // What is set aside, byte for byte (a moved entry is the very same one).
        auto aside = std::string(c.asideTag).empty() ? std::vector<fs::path>() : Named(Folder(), c.asideTag);
        // An empty tag would match any name, so the case without a main file counts names with
        // "Shared_" instead, which "Shared.data" doesn't contain.
        if (std::string(c.asideTag).empty()) {
            EXPECT_EQ(Named(Folder(), "Shared_").size(), 1u); // the backup only
        } else {
            ASSERT_EQ(aside.size(), 1u);
            EXPECT_EQ(fs::symlink_status(aside[0]).type(), type);
            if (c.asideIsCopy) {
                EXPECT_EQ(ReadFile(aside[0]), before);
                EXPECT_EQ(ReadFile(Main()), before);
            } else {
                // The same inode shows a rename, which works for a FIFO, a link or a huge file
                // without reading it.
                EXPECT_EQ(InodeOf(aside[0]), inode);
                // symlink_status asks about the entry itself, so a link left behind would count as
                // still there.
                EXPECT_FALSE(fs::exists(fs::symlink_status(Main())));
            }
            if (!before.empty()) {
                EXPECT_EQ(ReadFile(aside[0]), before);
            }
        }
        // The backup is still the good one.
        EXPECT_EQ(ReadFile(Backup()), good);
        ExpectOneLine(c.level, "Shared.data", c.logFragment);

        // The next save works and keeps what was loaded.
        ASSERT_TRUE(manager->Save(false) && manager->WaitForWrites());
        SlotSharedSaveData written;
        written.Load(ReadFile(Main()));
        // No unread bytes means the new file ends with its record; the 65536 extra bytes, for one,
        // are gone.
        EXPECT_EQ(written.UnreadBytes(), 0u);
        EXPECT_EQ(written.TrophyRoad.Points, c.loadedPoints);
        // Saving must not touch the backup either, whichever file the progress came from.
        EXPECT_EQ(ReadFile(Backup()), good);
        // The copy kept aside is never written over by a later run.
        if (!aside.empty() && !before.empty()) {
            EXPECT_EQ(ReadFile(aside[0]), before);
        }
    }
}

// Without a whole backup, a record read past damage inside it is used for what it holds; a copy
// is kept and it never becomes the backup. A backup read that way is restored the same way.
TEST_F(DamagedSaveFileTest, ARecordReadPastDamageIsUsedWhenNoWholeBackupExistsAndNeverBecomesTheBackup)
{
    const Bytes damaged = WithQuest(40, true);
    // Cut at 30 bytes, so as a backup it is no better than the damaged main file, whose record at
    // least reads to its end.
    const Bytes truncated(damaged.begin(), damaged.begin() + 30);
    struct Case {
        const char* name;
        // An empty optional leaves that file out of the folder.
        std::optional<Bytes> main, backup;
        const char* fragment;
    };
    const std::vector<Case> cases{
        {"no backup", damaged, std::nullopt, "is missing, so the readable progress is used"},
        {"backup cut short", damaged, truncated, "is not whole either"},
        {"damaged backup, no main", std::nullopt, damaged, "its readable progress is restored"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(Folder());
        Logs().Clear();
        if (c.main) WriteFile(Main(), *c.main);
        if (c.backup) WriteFile(Backup(), *c.backup);

        auto manager = Loaded();
        ASSERT_NE(manager->SlotSharedSaveData, nullptr);
        EXPECT_EQ(manager->SlotSharedSaveData->TrophyRoad.Points, 40);
        ASSERT_NE(manager->CachedSharedSlotRawData(), nullptr);
        // The raw bytes are those of the file the progress was read from, flipped bit included,
        // not a record written out again.
        EXPECT_EQ(*manager->CachedSharedSlotRawData(), damaged); // the bytes in use
        auto copies = Named(Folder(), "_damaged_");
        // One copy, of the file in use; the backup that was cut short gets none and stays where it
        // is.
        ASSERT_EQ(copies.size(), 1u);
        EXPECT_EQ(ReadFile(copies[0]), damaged);
        // The backup is as it was: never refreshed from the damaged file.
        EXPECT_EQ(fs::exists(Backup()), c.backup.has_value());
        // Refreshing the backup from a damaged main file would put the damage in both places.
        if (c.backup) {
            EXPECT_EQ(ReadFile(Backup()), *c.backup);
        }
        if (c.main) {
            EXPECT_EQ(ReadFile(Main()), *c.main);
        }
        // The line names the file whose progress is used: the backup when there is no main file.
        ExpectOneLine(LogLevel::Warning, c.main ? "Shared.data" : "Shared_backup.data", c.fragment);
    }
}

// A whole file with a quest record reads clean and becomes the backup as before.
TEST_F(DamagedSaveFileTest, AWholeQuestRecordIsNoDamage)
{
    // The same record as the damaged one but for the flipped bit, so this shows that a quest
    // record alone doesn't trigger the damage handling.
    const Bytes whole = WithQuest(40, false);
    WriteFile(Main(), whole);
    auto manager = Loaded();
    ASSERT_NE(manager->SlotSharedSaveData, nullptr);
    EXPECT_TRUE(Named(Folder(), "_damaged_").empty());
    // There was no backup before; loading a whole main file makes one with the same bytes.
    EXPECT_EQ(ReadFile(Backup()), whole);
    EXPECT_EQ(Logs().Count(LogLevel::Warning), 0u);
}

TEST_F(DamagedSaveFileTest, WithoutABackupASpoiltMainFileIsKeptAndTheGameStartsFresh)
{
    WriteFile(Main(), WithVersion(Good40(), 0x3A7F91C4));
    auto manager = Loaded();
    EXPECT_EQ(manager->SlotSharedSaveData, nullptr);
    EXPECT_EQ(Named(Folder(), "Shared_damaged_").size(), 1u);
    // An error here, where the same spoilt file beside a good backup gave a warning, because now
    // progress is lost.
    ExpectOneLine(LogLevel::Error, "Shared.data", "no backup");
    // Nothing was loaded, yet a save still works and puts a new file where the spoilt one was.
    EXPECT_TRUE(manager->Save(false) && manager->WaitForWrites());
    EXPECT_TRUE(fs::exists(Main()));
}

TEST_F(DamagedSaveFileTest, WhenBothCopiesAreSpoiltBothAreKept)
{
    // The first four bytes read as version 12 and one byte follows, far too little for a record.
    WriteFile(Main(), {12, 0, 0, 0, 1});
    // A newer backup can't be loaded either, but it gets its own tag so that it isn't taken for
    // damage.
    WriteFile(Backup(), WithVersion(RecordWithPoints(5), 14));
    auto manager = Loaded();
    EXPECT_EQ(manager->SlotSharedSaveData, nullptr);
    EXPECT_EQ(Named(Folder(), "Shared_damaged_").size(), 1u);
    EXPECT_EQ(Named(Folder(), "Shared_backup_newer_v14_").size(), 1u);
    // Both files fail but one line is logged, and it names the backup, the last copy tried.
    ExpectOneLine(LogLevel::Error, "Shared_backup.data", "starts without this save");
}

// The same damage twice in one second: the second copy gets a name of its own.
TEST_F(DamagedSaveFileTest, ASecondDamageNeverOverwritesTheFirstCopy)
{
    // A fixed clock gives both loads the same time, so a name built from the time alone would
    // clash.
    Driver().SetUtcNow(Engine::DateTime(2026, 12, 26, 8, 30, 0, 0, Engine::DateTimeKind::Utc));
    WriteFile(Main(), {1, 2, 3});
    Loaded();
    // The first load moved the spoilt file away, so this creates a new main file for the second.
    WriteFile(Main(), {4, 5, 6});
    Loaded();
    auto aside = Named(Folder(), "Shared_damaged_");
    ASSERT_EQ(aside.size(), 2u);
    auto first = ReadFile(aside[0]), second = ReadFile(aside[1]);
    // The folder may list the two copies in either order, so they are sorted by content before
    // comparing.
    if (first != Bytes{1, 2, 3}) std::swap(first, second);
    EXPECT_EQ(first, (Bytes{1, 2, 3}));
    EXPECT_EQ(second, (Bytes{4, 5, 6}));
}

TEST_F(DamagedSaveFileTest, AGoodLoadWritesNothingAndASaveWritesOnlyWhatChanged)
{
    Driver().SetUtcNow(Engine::DateTime(2026, 12, 26, 8, 30, 0, 0, Engine::DateTimeKind::Utc));
    Loaded()->Save(false);
    // The first load found no file to copy, so the backup appears on this second one.
    Loaded(); // makes the backup
    // Taken once all the files are there; from here on a changed inode means a rewritten file.
    auto main = InodeOf(Main()), backup = InodeOf(Backup()), slot = InodeOf(Slot());
    auto prefs = InodeOf(DataDir() / "Preferences.json");

    auto manager = Loaded();
    EXPECT_EQ(InodeOf(Backup()), backup); // an atomic replace would bring a new inode
    EXPECT_EQ(InodeOf(Main()), main);

    // A minute later the shared record has a new save time, while slot and settings hold what they
    // held before and must not be written again.
    Driver().SetUtcNow(Engine::DateTime(2026, 12, 26, 8, 31, 0, 0, Engine::DateTimeKind::Utc));
    ASSERT_TRUE(manager->Save(false) && manager->WaitForWrites());
    EXPECT_NE(InodeOf(Main()), main); // the save time changed
    EXPECT_EQ(InodeOf(Slot()), slot);
    EXPECT_EQ(InodeOf(DataDir() / "Preferences.json"), prefs);
}

// Slot files have no backup in these tests, so a row has no points to expect, just the file's
// bytes, the copy and the log line.
struct SlotCase {
    const char* name;
    Bytes bytes;
    const char* asideTag;
    LogLevel level;
    const char* logFragment;
};

TEST_F(DamagedSaveFileTest, ASpoiltSlotFileIsKeptAsideBeforeTheNextSaveReplacesIt)
{
    // A slot record here is just a four-byte version, 0. So 64 zeros are one whole record and 60
    // bytes too many, C4 91 7F 3A is an impossible version, two bytes can't hold a version, and 01
    // 00 00 00 is version 1, newer than 0.
    const std::vector<SlotCase> cases = {
        {"zeros", Bytes(64, 0), "SLOT_0_extra_", LogLevel::Warning, "bytes after the record"},
        {"random first bytes", {0xC4, 0x91, 0x7F, 0x3A}, "SLOT_0_damaged_", LogLevel::Error, "no build wrote"},
        {"truncated", {0, 0}, "SLOT_0_damaged_", LogLevel::Error, "too short"},
        {"plausible newer version", {1, 0, 0, 0, 9}, "SLOT_0_newer_v1_", LogLevel::Warning, "newer version"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(Folder());
        Logs().Clear();
        WriteFile(Slot(), c.bytes);

        auto manager = Loaded();
        auto aside = Named(Folder(), c.asideTag);
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(ReadFile(aside[0]), c.bytes);
        ExpectOneLine(c.level, "SLOT_0.data", c.logFragment);

        ASSERT_TRUE(manager->Save(false) && manager->WaitForWrites());
        // The new file is a plain version 0 record, with nothing left of the spoilt bytes.
        EXPECT_EQ(ReadFile(Slot()), (Bytes{0, 0, 0, 0}));
        EXPECT_EQ(ReadFile(aside[0]), c.bytes);
    }
    // A FIFO is set aside as it is, never opened for reading.
    fs::remove_all(Folder());
    Logs().Clear();
    fs::create_directories(Folder());
    ASSERT_EQ(::mkfifo(Slot().c_str(), 0644), 0);
    auto manager = Loaded();
    auto aside = Named(Folder(), "SLOT_0_damaged_");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(fs::symlink_status(aside[0]).type(), fs::file_type::fifo);
    ExpectOneLine(LogLevel::Error, "SLOT_0.data", "not a regular file");
    // The FIFO must be gone from the slot's path by now, or the read below would wait for a
    // writer.
    ASSERT_TRUE(manager->Save(false) && manager->WaitForWrites());
    EXPECT_EQ(ReadFile(Slot()), (Bytes{0, 0, 0, 0}));
}

TEST_F(DamagedSaveFileTest, ASpoiltSettingsRecordIsKeptUnderAKeyOfItsOwn)
{
    using Korrin::Storage::PreferencesStorage;
    struct Case {
        const char* name;
        // SECRET stands in the player's own text, so the check that the log lacks it shows that
        // messages describe the fault without quoting the content.
        std::string text;
        const char* asidePrefix;
        const char* logFragment;
    };
    // Settings live as text under the key SLOT_-2 in the preferences, not in a file of their own.
    // 99999999999 is whole but above the int limit of 2147483647, while 1e30 is written as a
    // floating-point number and fails earlier, as not whole.
    const std::vector<Case> cases = {
        {"not JSON", "{\"SoundVolume\": [SECRET", "SLOT_-2_damaged_", "syntax error at byte"},
        {"wrong shape", "{\"SoundVolume\": \"SECRET\"}", "SLOT_-2_damaged_", "is damaged"},
        {"impossible version", "{\"Version\": 99999, \"SoundVolume\": 0.5}", "SLOT_-2_damaged_", "no build wrote"},
        {"plausible newer version", "{\"Version\": 3, \"SoundVolume\": 0.5}", "SLOT_-2_newer_v3_", "newer version"},
        // Beyond a float: it would be kept as infinity, written as null and refused at the next start.
        {"volume beyond a float", "{\"SoundVolume\": 1e300}", "SLOT_-2_damaged_", "'SoundVolume' is not a float"},
        {"quality beyond an int", "{\"QualitySettings\": 99999999999}", "SLOT_-2_damaged_", "'QualitySettings' is out of range"},
        {"quality as a fraction", "{\"QualitySettings\": 1e30}", "SLOT_-2_damaged_", "'QualitySettings' is not a whole number"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PreferencesStorage::SavetoString("SLOT_-2", c.text);
        // Cleared after the spoilt text is stored, so the count below covers the load alone.
        Logs().Clear();

        auto manager = Loaded();
        EXPECT_EQ(manager->SettingsSaveData, nullptr);
        // The text is kept, under a new key that says why.
        std::vector<std::string> kept;
        // The new key ends in a part the test doesn't know, so the file is read directly and
        // searched for a key that starts with the prefix and holds the exact text.
        auto text = ReadFile(DataDir() / "Preferences.json");
        auto json = nlohmann::json::parse(text.begin(), text.end());
        for (const auto& [key, value] : json.items())
            if (key.rfind(c.asidePrefix, 0) == 0 && value == c.text) kept.push_back(key);
        EXPECT_EQ(kept.size(), 1u);
        // The text was moved rather than copied, so the next start won't find it damaged again.
        EXPECT_FALSE(PreferencesStorage::HasKey("SLOT_-2"));
        ASSERT_EQ(Logs().Count(LogLevel::Warning), 1u);
        EXPECT_TRUE(Logs().Contains(LogLevel::Warning, c.logFragment));
        EXPECT_FALSE(Logs().Contains("SECRET"));

        // Saving brings the usual key back with good settings and leaves the kept text as it was.
        ASSERT_TRUE(manager->Save(false) && manager->WaitForWrites());
        EXPECT_TRUE(PreferencesStorage::HasKey("SLOT_-2"));
        for (const auto& key : kept) EXPECT_EQ(PreferencesStorage::LoadFromString(key), c.text);
    }
}

} // namespace
