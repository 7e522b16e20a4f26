/*
 * Checks how fuel refills over time, is spent, and is topped up by ads or currency, using a clock
 * that moves only when a test tells it to. The stock lives in the inventory, so tests set it with
 * Give and Take before a service is created; the service then catches up on the time since its
 * last refill and asks the clock for the next one. Advance() moves the time and runs the due
 * requests, which add fuel and may ask again. For the last refill, DateTime::MaxValue() stands for
 * a stopped timer and DateTime::MinValue() for never refilled.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/Time.h"
#include "game/Services/FuelService.h"
#include "tests/game/Services/EconomyWorld.h"

namespace {

using namespace DragRacing;
using Engine::DateTime;
using Engine::TimeSpan;
using Services::FuelService;

// A clock the test moves: InvokeAt keeps one request per (callback, moment) and fires due ones.
class TestClock final : public Korrin::Core::ITimeService {
public:
    Engine::Event<>& OnDayReseted() override { return _reset; }
    // Moves along with the current time, so the reset stays a day ahead however far a test
    // advances.
    DateTime GetDayResetTime() const override { return now + TimeSpan::FromHours(24); }
    DateTime GetCurrentTime() const override { return now; }
    void InvokeAt(DateTime moment, Callback callback) override
    {
        // A moment that equals the current time is dropped too, not run at once. This also lets
        // Advance() finish: a callback cannot add a request that is already due.
        if (!callback || moment <= now) return;
        for (const auto& p : pending)
            if (p.moment == moment && p.callback == callback) return;
        pending.push_back({moment, callback});
    }
    // Jumps to the end of the span first and runs the callbacks afterwards, so each of them sees
    // the final time and not the moment it asked for.
    void Advance(TimeSpan span)
    {
        now = now + span;
        while (true) {
            // The search starts over after each callback, because a callback may add requests and
            // so invalidate iterators. Due requests run in the order they were made, not by their
            // moments.
            auto due = std::find_if(pending.begin(), pending.end(), [&](const Request& r) { return r.moment <= now; });
            if (due == pending.end()) return;
            // Copied and removed before the call, so the callback can ask for its next moment
            // without disturbing the entry being handled.
            auto callback = due->callback;
            pending.erase(due);
            callback();
        }
    }
    struct Request {
        DateTime moment;
        Callback callback;
    };
    DateTime now{DateTime(2024, 5, 1, 12, 0, 0)};
    std::vector<Request> pending;

private:
    Engine::Event<> _reset;
};

class FuelTest : public Testing::EconomyWorld {
protected:
    // All services of a test share the actor, the inventory and the clock, so two living ones
    // would work on the same stock.
    std::shared_ptr<FuelService> Service(DateTime lastRefill, TimeSpan period, bool unlimited = false)
    {
        return std::make_shared<FuelService>(actor, fuel, consumable, clock, lastRefill, period, gems, unlimited);
    }
    std::shared_ptr<TestClock> clock = std::make_shared<TestClock>();
    const TimeSpan tenMinutes = TimeSpan::FromMinutes(10);
};

} // namespace

TEST_F(FuelTest, TheStartCatchesUpOnWholePeriodsUpToTheMaximum)
{
    struct Case {
        float stock;
        double closedMinutes; // negative: never refilled
        int expected;
        double nextDueMinutes; // after start; negative: nothing pending
    } cases[] = {
        {0, -1, 10, -1},  // first start: full, timer stopped
        {7, 25, 9, 5},    // two periods; half a period carries over
        {7, 600, 10, -1}, // three, not sixty
        {4, 9, 4, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.closedMinutes);
        // The cases share one world, so the stock and the requests of the previous case are
        // cleared first.
        inventory->Take(fuel, Held(fuel), nullptr, nullptr);
        if (c.stock > 0) Give(fuel, c.stock);
        clock->pending.clear();
        // With periods of 10 minutes, 25 minutes away hold two whole ones: 7 becomes 9, and the
        // remaining 5 minutes count, so the next refill is due in 5. After 9 minutes no period is
        // complete: the stock stays at 4 and 1 minute is left.
        const DateTime last = c.closedMinutes < 0 ? DateTime::MinValue() : clock->now - TimeSpan::FromMinutes(c.closedMinutes);
        auto service = Service(last, tenMinutes);
        EXPECT_EQ(service->Current(), c.expected);
        if (c.nextDueMinutes < 0) {
            EXPECT_TRUE(clock->pending.empty());
            EXPECT_EQ(service->LastRefill(), DateTime::MaxValue());
        } else {
            ASSERT_EQ(clock->pending.size(), 1u);
            EXPECT_EQ(clock->pending[0].moment, clock->now + TimeSpan::FromMinutes(c.nextDueMinutes));
        }
        service->Dispose();
    }
}

TEST_F(FuelTest, SpendingFromFullStartsAFullPeriodAndRefillsOnTheClock)
{
    Give(fuel, 10);
    auto service = Service(DateTime::MaxValue(), tenMinutes);
    EXPECT_TRUE(clock->pending.empty());
    // Three minutes at a full stock do not count toward a refill: after the spending the next one
    // is due in 10 minutes, not in 7.
    clock->Advance(TimeSpan::FromMinutes(3));
    service->ConsumeFuel(1, false);
    EXPECT_EQ(service->Current(), 9);
    ASSERT_EQ(clock->pending.size(), 1u);
    EXPECT_EQ(service->NextRefillDateTime, clock->now + tenMinutes);
    clock->Advance(tenMinutes);
    EXPECT_EQ(service->Current(), 10);
    EXPECT_TRUE(clock->pending.empty());
    // Above the maximum nothing is scheduled until the stock falls below it.
    service->AddFuel(2, false, false);
    // 10 plus 2 less 1 gives 11, still above the maximum of 10, so the timer stays stopped.
    service->ConsumeFuel(1, false);
    EXPECT_EQ(service->Current(), 11);
    EXPECT_TRUE(clock->pending.empty());
}

TEST_F(FuelTest, AClockSetBackGrantsNothingAndStartsAFreshPeriod)
{
    Give(fuel, 5);
    // The last refill lies five hours ahead, so the elapsed time is negative. It is pulled back to
    // the current time; otherwise the player would wait five hours longer than one period.
    auto service = Service(clock->now + TimeSpan::FromHours(5), tenMinutes);
    EXPECT_EQ(service->Current(), 5);
    EXPECT_EQ(service->LastRefill(), clock->now);
    EXPECT_EQ(service->NextRefillDateTime, clock->now + tenMinutes);
}

TEST_F(FuelTest, ZeroInfiniteAndHugePeriodsNeitherGrantNorBreak)
{
    // Zero, negative, infinite and undefined minutes all become a zero period, while a finite
    // number too large for a TimeSpan is held at its maximum.
    EXPECT_EQ(FuelService::RefillPeriodFromMinutes(0), TimeSpan::Zero());
    EXPECT_EQ(FuelService::RefillPeriodFromMinutes(-5), TimeSpan::Zero());
    EXPECT_EQ(FuelService::RefillPeriodFromMinutes(std::numeric_limits<double>::infinity()), TimeSpan::Zero());
    EXPECT_EQ(FuelService::RefillPeriodFromMinutes(std::nan("")), TimeSpan::Zero());
    EXPECT_EQ(FuelService::RefillPeriodFromMinutes(1e30), TimeSpan::MaxValue());
    Give(fuel, 2);
    // A service that was never refilled normally starts full, but a zero period turns refills off,
    // so the stock stays at 2.
    auto zero = Service(DateTime::MinValue(), TimeSpan::Zero());
    EXPECT_EQ(zero->Current(), 2);
    EXPECT_TRUE(clock->pending.empty());
    zero->Dispose();
    // Adding this period to the current time would go past the last possible date, so nothing may
    // be scheduled.
    auto huge = Service(DateTime::MinValue(), TimeSpan::MaxValue());
    EXPECT_EQ(huge->Current(), 2);
    EXPECT_TRUE(clock->pending.empty());
}

TEST_F(FuelTest, ExactMultiplesOfAFractionalPeriodGrantExactlyAndReArmOnce)
{
    // A tenth has no exact binary form, so the elapsed time below is built from the period's own
    // ticks to make it an exact multiple.
    const TimeSpan period = FuelService::RefillPeriodFromMinutes(0.1f);
    for (int k : {1, 3, 7}) {
        SCOPED_TRACE(k);
        inventory->Take(fuel, Held(fuel), nullptr, nullptr);
        Give(fuel, 1);
        clock->pending.clear();
        auto service = Service(clock->now - TimeSpan::FromTicks(period.Ticks() * k), period);
        // Losing a single tick to rounding would grant one refill too few. Even seven refills give
        // only 8, below the maximum, so the timer must be running, with a full period ahead.
        EXPECT_EQ(service->Current(), 1 + k);
        ASSERT_EQ(clock->pending.size(), 1u);
        EXPECT_EQ(clock->pending[0].moment, clock->now + period);
        service->Dispose();
    }
}

TEST_F(FuelTest, AReplacedServiceNoLongerRefills)
{
    Give(fuel, 5);
    auto first = Service(clock->now, tenMinutes);
    auto second = Service(clock->now, tenMinutes);
    // Both services have asked for the same moment. If the first still answered, the stock would
    // go from 5 to 7.
    first->Dispose();
    clock->Advance(tenMinutes);
    EXPECT_EQ(second->Current(), 6) << "one refill, not two";
    // Now the first service is destroyed as well, and a further period must still bring exactly
    // one refill, from the second.
    first.reset();
    clock->Advance(tenMinutes);
    EXPECT_EQ(second->Current(), 7);
}

TEST_F(FuelTest, EveryStackThatCountsAlsoPays)
{
    // Fuel of another rarity got there first; the service's puts join that stack.
    inventory->Put(Korrin::RPG::Items::ItemFactoryData{fuel, items->GetRarityByEntityID(2), 0, 3}, nullptr);
    auto service = Service(DateTime::MaxValue(), tenMinutes);
    // The 3 units of the other rarity are counted and can also be spent, which leaves 2.
    ASSERT_TRUE(service->HasFuel(1));
    service->ConsumeFuel(1, false);
    EXPECT_EQ(service->Current(), 2);
}

TEST_F(FuelTest, UnlimitedModeHoldsTheStockAndRacesTakeNothing)
{
    auto service = Service(DateTime::MaxValue(), tenMinutes, true);
    int changed = 0;
    service->OnChanged.Subscribe([&] { ++changed; });
    service->ApplyUnlimitedFuel();
    EXPECT_EQ(service->Current(), 999);
    // With false as its second argument the call takes nothing in this mode; the call with true
    // further down does take fuel, 999 less 4 giving 995.
    service->ConsumeFuel(1, false);
    EXPECT_EQ(service->Current(), 999);
    changed = 0;
    service->AddFuel(10, false, false);
    EXPECT_EQ(service->Current(), 999);
    EXPECT_EQ(changed, 2); // 1009, then 999
    // The progress is not cut off at 1 when the stock is above the maximum.
    EXPECT_GT(service->Progress(), 1);
    service->ConsumeFuel(4, true);
    EXPECT_EQ(service->Current(), 995);
}

TEST_F(FuelTest, AdAndCurrencyRefillsCountAndPay)
{
    Give(gems, 30);
    auto service = Service(DateTime::MaxValue(), tenMinutes);
    EXPECT_TRUE(service->CanBuyCurrencyRefill(10));
    // Ten units cost 25 gems, so the 30 held leave 5 once the refill is paid.
    EXPECT_FLOAT_EQ(service->GetRefillCurrency(10).Amount, 25);
    service->AddFuel(10, true, false);
    EXPECT_FLOAT_EQ(Held(gems), 5);
    // The last argument marks a refill as earned by an ad. Five of them use up the allowance.
    for (int i = 0; i < 5; ++i) service->AddFuel(4, false, true);
    EXPECT_EQ(service->GetUsedAdRefillCount(), 5);
    EXPECT_FALSE(service->CanUseAdRefill());
}

TEST_F(FuelTest, ACurrencyRefillNeedsThePriceAndAnExactBalanceIsEnough)
{
    auto service = Service(DateTime::MaxValue(), tenMinutes);
    EXPECT_FALSE(service->CanBuyCurrencyRefill(10)); // nothing held
    Give(gems, 24);
    EXPECT_FALSE(service->CanBuyCurrencyRefill(10)); // one short of 25
    Give(gems, 1);
    EXPECT_TRUE(service->CanBuyCurrencyRefill(10)); // exactly the price
    EXPECT_FALSE(service->CanBuyCurrencyRefill(11));
}
