// A save must survive the process dying at any instant: a child saves a growing progress in a
// loop and is killed with SIGKILL at seeded random moments (or runs out of disk first); every
// next start must load the last progress it was told was saved, or the one being saved, never
// less and never nothing.
#include <csignal>
#include <cstdint>
#include <deque>
#include <utility>
#include <poll.h>
#include <random>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "framework/Architecture/AppServiceLocator.h"
#include "game/Saves/SaveDataManager.h"
#include "tests/support/EngineFixture.h"

namespace {

using DragRacing::Saves::SaveDataManager;
using Korrin::Architecture::AppServiceLocator;

constexpr std::int64_t NothingLoaded = -1;

// After the start's report, the child's messages: a save begun, a save done.
std::int64_t Attempt(std::int64_t n) { return n * 2; }
std::int64_t Saved(std::int64_t n) { return n * 2 + 1; }

void Send(int fd, std::int64_t value)
{
    if (::write(fd, &value, sizeof value) != static_cast<ssize_t>(sizeof value)) ::_exit(3);
}

// The child: loads as a start would, says what it found, then saves progress 1, 2, 3..., saying
// each one before it starts and again once the writer reported it on the disk (a save replaced
// by a newer one before its turn is never reported). With diskFullAfter >= 0, files stop
// growing past a few bytes after that many saves.
[[noreturn]] void SaveForever(int fd, std::uint32_t seed, int diskFullAfter)
{
    AppServiceLocator::Instance().Clear();
    auto manager = std::make_shared<SaveDataManager>();
    manager->Load([] {}, false);
    auto loaded = manager->CachedSharedSlotData();
    const std::int64_t start = loaded ? loaded->TrophyRoad.Points : NothingLoaded;
    Send(fd, start);
    std::mt19937 random(seed);
    std::deque<std::pair<std::uint64_t, std::int64_t>> queued; // ticket, progress
    auto save = [&](std::int64_t progress) {
        Send(fd, Attempt(progress));
        if (manager->Save(false)) queued.emplace_back(manager->LastSaveTicket(), progress);
        std::int64_t written = NothingLoaded;
        while (!queued.empty() && manager->IsWritten(queued.front().first)) {
            written = queued.front().second;
            queued.pop_front();
        }
        if (written != NothingLoaded) Send(fd, Saved(written));
    };
    for (std::int64_t n = std::max<std::int64_t>(start, 0) + 1, saves = 0;; ++n, ++saves) {
        if (saves == diskFullAfter) {
            std::signal(SIGXFSZ, SIG_IGN);
            rlimit limit{};
            getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = std::uniform_int_distribution<rlim_t>(0, 2048)(random);
            setrlimit(RLIMIT_FSIZE, &limit);
        }
        if (!manager->CachedSharedSlotData()) {
            // A first run: the record to change comes from a first save, of progress 0.
            save(0);
        }
        auto record = manager->CachedSharedSlotData();
        if (!record) continue; // the first save failed: try again
        record->TrophyRoad.Points = static_cast<std::int32_t>(n);
        // The file's size changes from save to save, so a torn write can't look whole.
        record->RedeemCode.UsedCodes->push_back("CODE" + std::to_string(n));
        if (record->RedeemCode.UsedCodes->size() > 40) record->RedeemCode.UsedCodes->clear();
        save(n);
    }
}

class CrashConsistencyTest : public Testing::EngineFixture {
protected:
    CrashConsistencyTest() { AppServiceLocator::Instance().Clear(); }
    ~CrashConsistencyTest() override { AppServiceLocator::Instance().Clear(); }

    struct Trial {
        std::int64_t loaded = NothingLoaded; // what the start found
        std::int64_t lastSaved = NothingLoaded; // the last save it was told was done
        std::int64_t lastBegun = NothingLoaded; // the last save begun
        bool reported = false;
    };

    // Starts a child, lets it save for delayMicroseconds, kills it.
    Trial Run(std::uint32_t seed, int delayMicroseconds, int diskFullAfter)
    {
        int fds[2];
        EXPECT_EQ(::pipe(fds), 0);
        std::fflush(nullptr);
        pid_t pid = ::fork();
        if (pid == 0) {
            ::close(fds[0]);
            SaveForever(fds[1], seed, diskFullAfter);
        }
        ::close(fds[1]);
        Trial trial;
        // The start's report comes first; the kill only counts once the child is saving.
        pollfd ready{fds[0], POLLIN, 0};
        if (::poll(&ready, 1, 30000) == 1 && ::read(fds[0], &trial.loaded, sizeof trial.loaded) == sizeof trial.loaded)
            trial.reported = true;
        ::usleep(static_cast<useconds_t>(delayMicroseconds));
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child ended by itself: " << status;
        std::int64_t value = 0;
        while (::read(fds[0], &value, sizeof value) == sizeof value) (value % 2 ? trial.lastSaved : trial.lastBegun) = value / 2;
        ::close(fds[0]);
        return trial;
    }

    // What a start loads now, in this process.
    std::int64_t LoadNow()
    {
        AppServiceLocator::Instance().Clear();
        auto manager = std::make_shared<SaveDataManager>();
        manager->Load([] {}, false);
        auto record = manager->CachedSharedSlotData();
        return record ? record->TrophyRoad.Points : NothingLoaded;
    }

    // Runs the trials in a row, each start checked against what the one before saved.
    void RunTrials(int count, std::uint32_t seed, bool diskFull)
    {
        std::mt19937 random(seed);
        std::int64_t saved = NothingLoaded; // the best the game was told was saved so far
        std::int64_t begun = NothingLoaded; // the last save begun: a failed one may still have landed
        for (int i = 0; i < count; ++i) {
            SCOPED_TRACE("trial " + std::to_string(i));
            const int delay = std::uniform_int_distribution<int>(0, 25000)(random);
            const int diskFullAfter = diskFull ? std::uniform_int_distribution<int>(0, 3)(random) : -1;
            Trial trial = Run(random(), delay, diskFullAfter);
            ASSERT_TRUE(trial.reported) << "the start never reported what it loaded";
            if (saved != NothingLoaded) {
                ASSERT_NE(trial.loaded, NothingLoaded) << "started fresh after progress " << saved << " was saved";
                ASSERT_GE(trial.loaded, saved) << "lost progress";
            }
            // A start finds at most the last save begun.
            ASSERT_LE(trial.loaded, std::max(begun, saved));
            saved = std::max({saved, trial.loaded, trial.lastSaved});
            begun = std::max(begun, trial.lastBegun);
        }
        const auto final = LoadNow();
        EXPECT_GE(final, saved);
        EXPECT_LE(final, std::max(begun, saved));
    }
};

TEST_F(CrashConsistencyTest, AKillAtAnyMomentOfASaveLosesNoProgress)
{
    RunTrials(200, 20261226, false);
}

TEST_F(CrashConsistencyTest, AFullDiskDuringSavesLosesNoProgress)
{
    RunTrials(40, 16, true);
}

} // namespace
