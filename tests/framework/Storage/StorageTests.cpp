/*
 * Write real files under the fixture's data folder and compare three things after a call: the
 * returned bool, the bytes left on disk and the log entries. Records pass through Serialize on
 * save and Load on read, while raw bytes skip both, which is how damaged files are planted.
 * Preferences go through static functions backed by one store held as a runtime global, so a test
 * can swap that store to check what really reached the disk.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include <sys/resource.h>

#include "engine/io/FileStorage.h"
#include "engine/io/PreferencesStore.h"
#include "framework/Storage/BinaryStorage.h"
#include "framework/Storage/PreferencesStorage.h"
#include "tests/support/EngineFixture.h"

using Korrin::Storage::BinaryStorage;
using Korrin::Storage::PreferencesStorage;
using Bytes = std::vector<std::uint8_t>;

namespace {

class StorageTest : public Testing::EngineFixture {};

// A record whose Load refuses anything but one byte.
struct OneByte final : Korrin::Storage::IBinaryData {
    std::uint8_t value = 0;
    std::int32_t SerializeVersion() const override { return 0; }
    Bytes Serialize() const override { return {value}; }
    void Load(const Bytes& bytes) override
    {
        if (bytes.size() != 1) throw std::runtime_error("expected one byte");
        value = bytes[0];
    }
};

// A record that fails with something other than an exception object.
struct ThrowsAnything final : Korrin::Storage::IBinaryData {
    std::int32_t SerializeVersion() const override { return 0; }
    Bytes Serialize() const override { throw 7; }
    void Load(const Bytes&) override { throw 7; }
};

} // namespace

TEST_F(StorageTest, ARecordThatThrowsAnythingIsAFalseResultAndOneError)
{
    BinaryStorage storage(DataDir().string());
    EXPECT_FALSE(storage.Save("odd.data", ThrowsAnything()));
    EXPECT_FALSE(storage.Exists("odd.data"));
    // Raw bytes bypass Serialize, so a file now exists and TryLoad gets as far as the throwing
    // Load.
    ASSERT_TRUE(storage.Save("odd.data", Bytes{1}));
    std::unique_ptr<ThrowsAnything> loaded;
    std::shared_ptr<const Bytes> data;
    EXPECT_FALSE(storage.TryLoad("odd.data", loaded, data));
    EXPECT_FALSE(loaded);
    EXPECT_FALSE(data);
    // One error comes from the failed Save and one from the failed TryLoad. An int is thrown, so a
    // handler for std::exception alone would let it through.
    EXPECT_EQ(Logs().Count(Engine::LogLevel::Error), 2u);
}

TEST_F(StorageTest, PreferencesTellAStoredZeroFromAMissingKey)
{
    // A missing key also reads as 0 and reading doesn't create it, so only HasKey can tell the two
    // cases apart.
    EXPECT_EQ(PreferencesStorage::LoadFromInt("k"), 0);
    EXPECT_FALSE(PreferencesStorage::HasKey("k"));
    PreferencesStorage::SaveToInt("k", 0);
    EXPECT_TRUE(PreferencesStorage::HasKey("k"));
    PreferencesStorage::SavetoString("s", "text");
    PreferencesStorage::SaveToFloat("f", 1.25f);
    EXPECT_EQ(PreferencesStorage::LoadFromString("s"), "text");
    EXPECT_EQ(PreferencesStorage::LoadFromFloat("f"), 1.25f);
    EXPECT_FALSE(PreferencesStorage::LoadFromString("absent"));
    PreferencesStorage::Clear("s");
    EXPECT_FALSE(PreferencesStorage::HasKey("s"));
    // Every write reached the disk.
    EXPECT_TRUE(std::filesystem::exists(DataDir() / Engine::PreferencesStore::FileName));
    // A fresh store drops whatever was held in memory, so the next answers show that both the
    // saved zero and the clearing of "s" were written.
    Runtime().Global<Engine::PreferencesStore>() = Engine::PreferencesStore();
    EXPECT_TRUE(PreferencesStorage::HasKey("k"));
    EXPECT_FALSE(PreferencesStorage::HasKey("s"));
}

TEST_F(StorageTest, SaveCreatesTheFolderAndAbsentBytesLeaveTheFile)
{
    BinaryStorage storage((DataDir() / "Save").string());
    ASSERT_TRUE(storage.Save("a.data", Bytes{1, 2}));
    EXPECT_TRUE(storage.Exists("a.data"));
    // An empty optional counts as success with nothing to write; the file and the cached bytes
    // both stay {1, 2}.
    EXPECT_TRUE(storage.Save("a.data", std::optional<Bytes>{}));
    EXPECT_EQ(Engine::FileStorage::ReadAll(storage.PathOf("a.data")), (Bytes{1, 2}));
    EXPECT_EQ(*storage.CachedRawData(), (Bytes{1, 2}));
}

TEST_F(StorageTest, TryLoadReadsARecordAndRefusesDamagedBytesWithOneError)
{
    BinaryStorage storage(DataDir().string());
    OneByte record;
    record.value = 42;
    ASSERT_TRUE(storage.Save("good.data", record));
    std::unique_ptr<OneByte> loaded;
    std::shared_ptr<const Bytes> data;
    ASSERT_TRUE(storage.TryLoad("good.data", loaded, data));
    EXPECT_EQ(loaded->value, 42);

    ASSERT_TRUE(storage.Save("bad.data", Bytes{1, 2, 3}));
    // Both outputs still hold the good record from the load above, so a failed load has to reset
    // them.
    EXPECT_FALSE(storage.TryLoad("bad.data", loaded, data));
    EXPECT_FALSE(loaded);
    EXPECT_FALSE(data);
    EXPECT_EQ(*storage.CachedRawData(), (Bytes{1, 2, 3})); // kept for the caller to set aside
    EXPECT_EQ(Logs().Count(Engine::LogLevel::Error), 1u);
    EXPECT_TRUE(storage.Exists("bad.data"));

    EXPECT_FALSE(storage.TryLoad("missing.data", loaded, data));
    // A missing file also empties the cache, which held {1, 2, 3} until now.
    EXPECT_FALSE(storage.CachedRawData());
}

TEST_F(StorageTest, AFailedSaveAnswersFalseLogsAndKeepsThePreviousFile)
{
    BinaryStorage storage(DataDir().string());
    ASSERT_TRUE(storage.Save("s.data", Bytes{5}));
    // Writing past the file size limit raises SIGXFSZ, which ends the process by default. Ignored,
    // it turns into an ordinary write error that Save can report.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit previous{};
    getrlimit(RLIMIT_FSIZE, &previous);
    rlimit small = previous;
    // Only the soft limit drops, to 8 bytes against the 1000 to be written. The hard limit stays,
    // so the old value can be put back.
    small.rlim_cur = 8;
    setrlimit(RLIMIT_FSIZE, &small);
    bool saved = storage.Save("s.data", Bytes(1000, 1));
    // The limit covers the whole process, so it is lifted before the checks, which may write
    // output of their own.
    setrlimit(RLIMIT_FSIZE, &previous);
    EXPECT_FALSE(saved);
    EXPECT_TRUE(Logs().Contains(Engine::LogLevel::Error, "[BinaryStorage] Can't save s.data"));
    EXPECT_EQ(Engine::FileStorage::ReadAll(storage.PathOf("s.data")), Bytes{5});
}

TEST_F(StorageTest, CopyAndDeleteOfMissingFilesDoNothingQuietly)
{
    BinaryStorage storage(DataDir().string());
    // A missing source must not leave an empty destination behind.
    storage.Copy("missing.data", "copy.data");
    storage.Delete("missing.data");
    EXPECT_FALSE(storage.Exists("copy.data"));
    EXPECT_TRUE(Logs().Entries().empty());
    ASSERT_TRUE(storage.Save("src.data", Bytes{3}));
    ASSERT_TRUE(storage.Save("copy.data", Bytes{4}));
    // An existing destination is replaced: {4} becomes {3}.
    storage.Copy("src.data", "copy.data");
    EXPECT_EQ(Engine::FileStorage::ReadAll(storage.PathOf("copy.data")), Bytes{3});
    storage.Delete("src.data");
    EXPECT_FALSE(storage.Exists("src.data"));
}
