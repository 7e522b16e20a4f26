// A purchase must survive the process dying at any instant: a child buys packs for coins and
// opens them in their claim windows, saving at every step the game saves at and at random ones
// between, and is killed with SIGKILL at seeded random moments. Every next start must find each
// coin either still in the wallet, or paid for a pack it owns or is offered in its claim window.
#include <csignal>
#include <random>
#include <sys/wait.h>
#include <unistd.h>
#include <poll.h>

#include <gtest/gtest.h>

#include "framework/Saves/SaveSystem.h"
#include "game/Saves/SaveDataManager.h"
#include "game/Services/RedeemCodeService.h"
#include "tests/game/Services/EconomyWorld.h"

namespace {

using DragRacing::Saves::SaveDataManager;

constexpr float StartCoins = 1000000;
// Car packs sold for coins at their first price: Pico, Vento, Strada and Ranger.
const std::vector<int> PackTags = {21, 27, 67, 68};

class PurchaseCrashTest : public Testing::EconomyWorld {
protected:
    float PriceOf(int tag) const
    {
        auto prices = shop->GetPrice(Pack(tag).get(), 0);
        return prices && !prices->empty() && prices->front().ItemEntity == coins ? static_cast<float>(prices->front().Amount) : -1;
    }

    // What the saved record is worth in coins: the wallet, the packs owned, the packs pending.
    float Worth(const DragRacing::Saves::SlotSharedSaveData& save) const
    {
        float worth = SavedAmount(save, 1);
        for (int tag : PackTags) {
            if (save.AccountTags.contains(tag)) worth += PriceOf(tag);
            for (auto pending : save.RedeemCode.PendingPacks)
                if (pending == tag) worth += PriceOf(tag);
        }
        return worth;
    }

    // The child: starts from the save as the game would (the wallet and tags restored, pending
    // packs offered in their claim window), then buys and opens every pack in turn.
    [[noreturn]] void BuyForever(int fd, std::uint32_t seed)
    {
        SaveDataManager manager(DataDir());
        manager.Load([] {}, false);
        auto record = manager.CachedSharedSlotData();
        Give(coins, record ? SavedAmount(*record, 1) : StartCoins);
        if (record)
            for (int tag : PackTags)
                if (record->AccountTags.contains(tag)) tags->AddTag(Pack(tag)->ID);
        auto redeem = std::make_shared<DragRacing::Services::RedeemCodeService>(nullptr, shop, actor, nullptr,
                                                                                 record ? &record->RedeemCode : nullptr);
        Korrin::Architecture::AppServiceLocator::Instance().Register(redeem, Korrin::Architecture::ServiceLocatorScope::Application);
        Korrin::Saves::SaveSystem::Register(&manager);
        char ready = 1;
        if (::write(fd, &ready, 1) != 1) ::_exit(3);
        std::mt19937 random(seed);
        auto maybeSave = [&] {
            if (random() % 2) manager.Save(false);
        };
        if (redeem->HasPendingContent()) {
            redeem->TryClaimContent();
            while (IsOpen(packWindow)) Confirm(packWindow);
            maybeSave();
        }
        for (int tag : PackTags) {
            if (tags->HasTag(Pack(tag)->ID.get())) continue;
            if (!shop->CanBuy(Pack(tag).get(), 0)) break;
            shop->Buy(Pack(tag), 0, nullptr);
            maybeSave();
            Step(static_cast<int>(random() % 4));
            maybeSave();
            Confirm(packWindow);
            maybeSave();
        }
        for (;;) ::pause();
    }

    // Starts a child, lets it buy for delayMicroseconds, kills it; false when it never started.
    bool Run(std::uint32_t seed, int delayMicroseconds)
    {
        int fds[2];
        EXPECT_EQ(::pipe(fds), 0);
        std::fflush(nullptr);
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(fds[0]);
            BuyForever(fds[1], seed);
        }
        ::close(fds[1]);
        pollfd ready{fds[0], POLLIN, 0};
        char byte = 0;
        const bool started = ::poll(&ready, 1, 30000) == 1 && ::read(fds[0], &byte, 1) == 1;
        ::usleep(static_cast<useconds_t>(delayMicroseconds));
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        ::close(fds[0]);
        return started;
    }
};

} // namespace

TEST_F(PurchaseCrashTest, AKillAtAnyMomentOfABuyAndClaimNeverLeavesCoinsTakenForNothing)
{
    for (int tag : PackTags) ASSERT_GT(PriceOf(tag), 0) << tag;
    std::mt19937 random(20261227);
    bool sawOwned = false, sawPending = false;
    int saved = 0;
    for (int trial = 0; trial < 30; ++trial) {
        SCOPED_TRACE("trial " + std::to_string(trial));
        ASSERT_TRUE(Run(random(), std::uniform_int_distribution<int>(0, 600000)(random))) << "the child never started";
        SaveDataManager manager(DataDir());
        manager.Load([] {}, false);
        auto save = manager.CachedSharedSlotData();
        if (!save) continue; // killed before its first save: the next start begins afresh
        ++saved;
        ASSERT_FLOAT_EQ(Worth(*save), StartCoins) << "coins " << SavedAmount(*save, 1);
        sawPending = sawPending || !save->RedeemCode.PendingPacks.empty();
        for (int tag : PackTags) sawOwned = sawOwned || save->AccountTags.contains(tag);
    }
    EXPECT_GT(saved, 0);
    EXPECT_TRUE(sawOwned) << "no trial got as far as owning a pack";
    RecordProperty("pending_seen", sawPending ? "yes" : "no");
}
