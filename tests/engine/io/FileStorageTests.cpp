#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include <sys/resource.h>

#include "engine/io/FileStorage.h"
#include "engine/io/PreferencesStore.h"
#include "tests/support/EngineFixture.h"

using Engine::FileStorage;
using Bytes = std::vector<std::uint8_t>;

namespace {

class FileStorageTest : public Testing::EngineFixture {};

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
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &previous);
        rlimit limit = previous;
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
        FileSizeLimit limit(16);
        EXPECT_THROW(FileStorage::WriteAtomic(path, Bytes(4096, 7)), std::system_error);
    }
    EXPECT_EQ(FileStorage::ReadAll(path), (Bytes{1, 2, 3, 4}));
    EXPECT_EQ(CountFiles(DataDir()), 1);
}

TEST_F(FileStorageTest, AFolderThatCannotExistIsReported)
{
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
    EXPECT_EQ(again.GetInt("count"), 0);
    EXPECT_EQ(again.GetFloat("volume"), 0.5f);
    EXPECT_EQ(again.GetString("name"), "Zoë");
    EXPECT_FALSE(again.GetInt("name"));   // another type reads as nothing
    EXPECT_FALSE(again.HasKey("missing"));
}

TEST_F(FileStorageTest, DamagedPreferencesAreKeptAsideAndStartEmpty)
{
    FileStorage::WriteAtomic(DataDir() / Engine::PreferencesStore::FileName, Bytes{'{', 'x'});
    auto& store = Engine::PreferencesStore::Current();
    EXPECT_FALSE(store.HasKey("x"));
    EXPECT_TRUE(Logs().Contains(Engine::LogLevel::Error, "could not be read"));
    EXPECT_TRUE(std::filesystem::exists(DataDir() / "Preferences.json.damaged"));
}

TEST_F(FileStorageTest, AnIntegerOutOfRangeInTheFileReadsAsNothing)
{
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
