/*
 * Exercises a writer that stages files, groups them into numbered batches on Commit and writes
 * them in the background. The tests look at finished files only after Wait or after the writer is
 * destroyed, the two points where the work is known to be over. WrittenThrough gives the number of
 * the last batch that landed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/io/BackgroundFileWriter.h"
#include "engine/io/FileStorage.h"
#include "tests/support/EngineFixture.h"

namespace {

namespace fs = std::filesystem;
using Bytes = Engine::BackgroundFileWriter::Bytes;

class BackgroundFileWriterTest : public Testing::EngineFixture {
protected:
    BackgroundFileWriterTest() : folder(DataDir() / "writer") { fs::create_directories(folder); }

    // Makes a block of equal bytes; value and size together tell one write from another.
    static std::shared_ptr<const Bytes> Of(std::uint8_t value, std::size_t size = 4)
    {
        return std::make_shared<const Bytes>(size, value);
    }

    fs::path folder;
};

TEST_F(BackgroundFileWriterTest, StagedFilesWaitForTheCommitAndLandByTheWait)
{
    Engine::BackgroundFileWriter writer;
    EXPECT_EQ(writer.WrittenThrough(), 0u);
    writer.Write(folder / "a.data", Of(1));
    writer.Write(folder / "b.data", Of(2));
    EXPECT_FALSE(fs::exists(folder / "a.data")); // nothing before the commit
    auto first = writer.Commit();
    EXPECT_EQ(first, 1u);
    // An empty commit returns the number of the latest batch.
    EXPECT_EQ(writer.Commit(), first); // nothing staged: no new batch

    ASSERT_TRUE(writer.Wait());
    EXPECT_EQ(Engine::FileStorage::ReadAll(folder / "a.data"), *Of(1));
    EXPECT_EQ(Engine::FileStorage::ReadAll(folder / "b.data"), *Of(2));
    EXPECT_EQ(writer.WrittenThrough(), first);
}

TEST_F(BackgroundFileWriterTest, ABurstOfWritesEndsWithTheLatestBytes)
{
    Engine::BackgroundFileWriter writer;
    std::uint64_t last = 0;
    for (int i = 1; i <= 200; ++i) {
        // Lengths run from 1 to 7, so leftovers of a longer earlier write would show. The last one
        // has 1 + 200 % 7 = 5 bytes of value 200.
        writer.Write(folder / "a.data", Of(static_cast<std::uint8_t>(i), 1 + i % 7));
        last = writer.Commit();
    }
    EXPECT_EQ(last, 200u);
    ASSERT_TRUE(writer.Wait());
    EXPECT_EQ(Engine::FileStorage::ReadAll(folder / "a.data"), *Of(200, 1 + 200 % 7));
    EXPECT_EQ(writer.WrittenThrough(), last);
    // Only the target is left: no temporary file from a replaced write.
    int files = 0;
    for ([[maybe_unused]] auto& entry : fs::directory_iterator(folder)) ++files;
    EXPECT_EQ(files, 1);
}

TEST_F(BackgroundFileWriterTest, AFailedBatchIsNeverReportedWrittenAndTheNextOneStillLands)
{
    Engine::FileStorage::WriteAtomic(folder / "blocker", *Of(9));
    Engine::BackgroundFileWriter writer;
    writer.Write(folder / "good.data", Of(1));
    writer.Write(folder / "blocker" / "bad.data", Of(2)); // a file where the folder should be
    auto failed = writer.Commit();
    EXPECT_FALSE(writer.Wait());
    // The batch held a good file as well, but one failure keeps the whole batch from counting as
    // written.
    EXPECT_LT(writer.WrittenThrough(), failed);
    EXPECT_TRUE(Logs().Contains(Engine::LogLevel::Error, "bad.data"));

    writer.Write(folder / "good.data", Of(3));
    auto next = writer.Commit();
    EXPECT_TRUE(writer.Wait()); // the failure was told once
    // The number moves past the failed batch, so a high value does not prove that every earlier
    // batch landed.
    EXPECT_EQ(writer.WrittenThrough(), next);
    EXPECT_EQ(Engine::FileStorage::ReadAll(folder / "good.data"), *Of(3));
}

TEST_F(BackgroundFileWriterTest, TheEndOfTheWriterWaitsForEverythingStaged)
{
    {
        Engine::BackgroundFileWriter writer;
        writer.Write(folder / "a.data", Of(1));
        writer.Commit();
        // Staged but never committed; leaving the scope destroys the writer, which still has to
        // write it.
        writer.Write(folder / "a.data", Of(5));
    }
    EXPECT_EQ(Engine::FileStorage::ReadAll(folder / "a.data"), *Of(5));
}

} // namespace
