/*
 * Exercises FileStorage on real files in the fixture's data folder, then PreferencesStore, which
 * keeps its entries in a file there. The central promise is that a failed write leaves the earlier
 * file readable and no stray file beside it. Failures are provoked for real, by a process-wide
 * file size limit, a plain file where a folder is needed, and damaged preference files. The
 * preferences tests also check what is logged, since a flush reports failure by its result and a
 * log line, not by throwing.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include <sys/resource.h>
#include <sys/stat.h>

#include "engine/io/FileStorage.h"
#include "engine/io/PreferencesStore.h"
#include "tests/support/EngineFixture.h"

using Engine::FileStorage;
using Bytes = std::vector<std::uint8_t>;

namespace {

class FileStorageTest : public Testing::EngineFixture {};

// Counts entries directly inside the folder, subfolders included, without descending.
int CountFiles(const std::filesystem::path& folder)
{
    int n = 0;
    for ([[maybe_unused]] auto& entry : std::filesystem::directory_iterator(folder)) ++n;
    return n;
}

// Caps the size of files this process may write, so a write fails part way as on a full disk.
struct FileSizeLimit {
    rlimit previous{};
    explicit FileSizeLimit(rlim_t bytes)
    {
        // Going over the limit raises SIGXFSZ, which ends the process by default. With the signal
        // ignored, the write fails with an error the code can handle.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &previous);
        rlimit limit = previous;
        // Just the soft limit is lowered. The hard limit stays, so the destructor may raise the
        // soft one again without privileges.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &previous); }
};

} // namespace

TEST_F(FileStorageTest, ReplacesTheFileAndCreatesTheFolder)
{
    auto path = DataDir() / "new" / "folder" / "file.bin";
    FileStorage::WriteAtomic(path, Bytes{1, 2, 3});
    FileStorage::WriteAtomic(path, Bytes{9});
    EXPECT_EQ(FileStorage::ReadAll(path), Bytes{9});
    EXPECT_EQ(CountFiles(path.parent_path()), 1); // no temporary file left
}

TEST_F(FileStorageTest, AWriteThatFailsPartWayLeavesThePreviousFileIntact)
{
    auto path = DataDir() / "save.bin";
    FileStorage::WriteAtomic(path, Bytes{1, 2, 3, 4});
    {
        // The limit covers the whole process, so it lives in a block of its own and is lifted
        // before the checks that follow. The 4096 bytes below pass 16 and fail; the 4 bytes
        // already stored don't.
        FileSizeLimit limit(16);
        EXPECT_THROW(FileStorage::WriteAtomic(path, Bytes(4096, 7)), std::system_error);
    }
    EXPECT_EQ(FileStorage::ReadAll(path), (Bytes{1, 2, 3, 4}));
    EXPECT_EQ(CountFiles(DataDir()), 1);
}

TEST_F(FileStorageTest, AFolderThatCannotExistIsReported)
{
    // "plain" is a regular file, so no folder of that name can be created for the second write.
    FileStorage::WriteAtomic(DataDir() / "plain", Bytes{1});
    EXPECT_THROW(FileStorage::WriteAtomic(DataDir() / "plain" / "inside.bin", Bytes{1}), std::system_error);
    EXPECT_THROW(FileStorage::ReadAll(DataDir() / "missing.bin"), std::system_error);
}

TEST_F(FileStorageTest, PreferencesPersistTypedEntriesAcrossRuns)
{
    auto& store = Engine::PreferencesStore::Current();
    store.SetInt("count", 0);
    store.SetFloat("volume", 0.5f);
    store.SetString("name", "Zoë");
    ASSERT_TRUE(store.Flush());

    // A fresh runtime reads the same file.
    Runtime().Global<Engine::PreferencesStore>() = Engine::PreferencesStore();
    auto& again = Engine::PreferencesStore::Current();
    // A stored 0 must differ from an absent entry: an empty result would not compare equal to 0.
    EXPECT_EQ(again.GetInt("count"), 0);
    EXPECT_EQ(again.GetFloat("volume"), 0.5f);
    EXPECT_EQ(again.GetString("name"), "Zoë");
    EXPECT_FALSE(again.GetInt("name"));   // another type reads as nothing
    EXPECT_FALSE(again.HasKey("missing"));
}

// Each spoilt store is set aside under a name of its own (two in one second included), read
// no further than its cap, and logged in one line that never quotes its bytes.
TEST_F(FileStorageTest, SpoiltPreferencesAreKeptAsideAndTheStoreStartsEmpty)
{
    namespace fs = std::filesystem;
    auto path = DataDir() / Engine::PreferencesStore::FileName;
    // The fixed clock gives the four kept files the same time stamp, 20261226_083000, so something
    // else in the name has to tell them apart.
    Driver().SetUtcNow(Engine::DateTime(2026, 12, 26, 8, 30, 0, 0, Engine::DateTimeKind::Utc));
    struct Case {
        const char* name;
        std::function<void()> make;
        const char* reason;
    };
    // The huge file is made by growing a two-byte one to a single byte past the cap. The fifo has
    // no writer, so a plain blocking open for reading would hang the test.
    const std::vector<Case> cases = {
        {"not JSON", [&] { FileStorage::WriteAtomic(path, Bytes{'{', '"', 'S', 'E', 'C', 'R', 'E', 'T'}); }, "syntax error at byte"},
        {"not an object", [&] { FileStorage::WriteAtomic(path, Bytes{'[', '1', ']'}); }, "not a JSON object"},
        {"huge", [&] {
             FileStorage::WriteAtomic(path, Bytes{'{', '}'});
             fs::resize_file(path, Engine::PreferencesStore::MaxFileSize + 1);
         }, "larger than"},
        {"fifo", [&] { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); }, "not a regular file"},
    };
    int kept = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.make();
        Logs().Clear();
        // Moving the data path away and back makes Current() load the file anew within the same
        // runtime, so each case gets its own read and its own log line.
        Engine::Runtime::Current().PersistentDataPath = "";
        Engine::PreferencesStore::Current();
        Engine::Runtime::Current().PersistentDataPath = DataDir().string();
        auto& store = Engine::PreferencesStore::Current();
        EXPECT_FALSE(store.HasKey("SECRET"));
        EXPECT_EQ(Logs().Count(Engine::LogLevel::Error), 1u);
        EXPECT_TRUE(Logs().Contains(Engine::LogLevel::Error, c.reason));
        EXPECT_FALSE(Logs().Contains("SECRET"));
        // symlink_status looks at the entry itself and doesn't open it, which also suits the fifo.
        EXPECT_FALSE(fs::exists(fs::symlink_status(path)));
        int aside = 0;
        for (const auto& entry : fs::directory_iterator(DataDir()))
            if (entry.path().filename().string().rfind("Preferences_damaged_20261226_083000", 0) == 0) {
                ++aside;
                if (entry.path().extension() != ".json") ADD_FAILURE() << entry.path();
            }
        // Earlier kept files must survive: the count is 1 after the first case and 4 after the
        // last.
        EXPECT_EQ(aside, ++kept);
        EXPECT_EQ(Logs().Contains(Engine::LogLevel::Error, "Preferences_damaged_"), true);
    }
    // The store works again once the spoilt file is out of the way.
    auto& store = Engine::PreferencesStore::Current();
    store.SetInt("x", 1);
    EXPECT_TRUE(store.Flush());
}

TEST_F(FileStorageTest, AnIntegerOutOfRangeInTheFileReadsAsNothing)
{
    // UINT64_MAX, one below INT32_MIN, and INT32_MAX. Cut down to 32 bits, the first would read as
    // -1 and the second as 2147483647, so a range check has to come before the conversion.
    const std::string text = R"({"huge":18446744073709551615,"low":-2147483649,"top":2147483647})";
    FileStorage::WriteAtomic(DataDir() / Engine::PreferencesStore::FileName, Bytes(text.begin(), text.end()));
    auto& store = Engine::PreferencesStore::Current();
    EXPECT_FALSE(store.GetInt("huge"));
    EXPECT_FALSE(store.GetInt("low"));
    EXPECT_EQ(store.GetInt("top"), 2147483647);
}

TEST_F(FileStorageTest, AFailedPreferencesFlushIsLoggedAndKeepsTheFile)
{
    auto& store = Engine::PreferencesStore::Current();
    store.SetString("a", "1");
    // This first flush puts a good file on disk, which the failing one below must leave alone.
    ASSERT_TRUE(store.Flush());
    store.SetString("b", std::string(4096, 'x'));
    {
        FileSizeLimit limit(64);
        EXPECT_FALSE(store.Flush());
    }
    EXPECT_TRUE(Logs().Contains(Engine::LogLevel::Error, "[Preferences] Not saved"));
    auto text = FileStorage::ReadAll(DataDir() / Engine::PreferencesStore::FileName);
    EXPECT_EQ(std::string(text.begin(), text.end()).find("xxxx"), std::string::npos);
}
