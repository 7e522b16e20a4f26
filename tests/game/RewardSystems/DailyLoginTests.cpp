/*
 * Checks how the daily login track counts game days, clears the daily counters and survives a
 * save. The fixture builds a three-tier track and a settable clock, and Start makes a DailyLogin
 * from them with or without saved data. Tests then move the clock, either quietly through now or
 * with a reset signal through Reset, and compare points, counters and the last login. Counters are
 * refilled with UseCounters before a step, so that a later zero can only come from the track
 * clearing them.
 */
#include <gtest/gtest.h>

#include "framework/RPG/RPGAttribute.h"
#include "framework/Saves/ISaveable.h"
#include "framework/Saves/SaveSystem.h"
#include "game/Core/AttributeID.h"
#include "game/RewardSystems/DailyLogin.h"
#include "game/Tasks/InitializeDailyLogin.h"
#include "tests/game/RewardSystems/ResetClock.h"
#include "tests/game/Services/EconomyWorld.h"

namespace {

using namespace DragRacing;
using Engine::DateTime;
using Engine::DateTimeKind;
using Engine::TimeSpan;
using Korrin::RPG::Generated::AttributeID;
using RewardSystems::DailyLogin;

// The ad refills of fuel, tickets and boosters, the ticket-earning wins and the sponsor payouts.
constexpr int DailyCounters[] = {AttributeID::CounterAdFuelRefill, AttributeID::CounterAdOnlineTicketRefill, AttributeID::CounterOnlineTicketWins,
                                 AttributeID::CounterAdSeasonBoosterRefill, AttributeID::CounterSponsorPayoutsClaims};

// Stands in for the game's save targets and counts requests; uploads counts those saves that also
// asked for the cloud, so it can't exceed saves.
class CountingSaveable final : public Korrin::Saves::ISaveable {
public:
    bool Save(bool invokeCloudSave) override
    {
        ++saves;
        if (invokeCloudSave) ++uploads;
        return true;
    }
    int saves = 0;
    int uploads = 0;
};

// Three one-day tiers on the day counter; every daily counter starts used.
class DailyLoginTest : public Testing::EconomyWorld {
protected:
    // The day attribute is taken from the loaded RPG content, so the track and the account speak
    // of the same entity. The save system component is created before the saveable is registered
    // with it.
    DailyLoginTest()
    {
        data = std::make_shared<RewardSystems::RewardSystemData>();
        for (const auto& attribute : rpg->Attributes)
            if (attribute->ID() == AttributeID::Day) data->PointAttributeEntity = attribute;
        for (int t = 1; t <= 3; ++t) {
            RewardSystems::RewardSystemTierData tier;
            tier.Tier = t;
            // One point per tier: the first day completes tier 1, and the third day finishes the
            // track.
            tier.RequiredPoints = t;
            tier.Rewards.Free.Items = {{coins, nullptr, 0, 100}};
            data->Tiers.push_back(tier);
        }
        clock = std::make_shared<Testing::ResetClock>();
        UseCounters();
        Engine::GameObject::Create("SaveSystem")->AddComponent<Korrin::Saves::SaveSystem>();
        Korrin::Saves::SaveSystem::Register(&saveable);
    }
    // This body runs before the members are destroyed, so the save system lets go of saveable
    // while it still exists.
    ~DailyLoginTest() override { Korrin::Saves::SaveSystem::UnregisterAll(); }
    void UseCounters()
    {
        // The value 3 only has to differ from zero, which is what CountersCleared looks for.
        for (auto id : DailyCounters) Set(id, 3);
    }
    void Set(int id, float value)
    {
        auto* attribute = attributes->GetAttributeByEntityID(id);
        attribute->SetBaseValue(value);
        attributes->RecalculateAttribute(attribute);
    }
    // One counter above zero is enough for false, so a true result means the whole list was
    // cleared.
    bool CountersCleared() const
    {
        for (auto id : DailyCounters)
            if (attributes->GetCurrentValue(id) != 0) return false;
        return true;
    }
    float Day() const { return attributes->GetCurrentValue(AttributeID::Day); }
    // A null save stands for a player who has never logged in.
    std::unique_ptr<DailyLogin> Start(const RewardSystems::DailyLoginSaveData* save)
    {
        return std::make_unique<DailyLogin>(data, save, actor, clock);
    }

    std::shared_ptr<RewardSystems::RewardSystemData> data;
    std::shared_ptr<Testing::ResetClock> clock;
    CountingSaveable saveable;
};

TEST_F(DailyLoginTest, FirstStartCountsTheDayAndASecondStartThatDayNothing)
{
    auto login = Start(nullptr);
    EXPECT_EQ(login->Points(), 1);
    EXPECT_EQ(Day(), 1);
    EXPECT_TRUE(CountersCleared());
    // The clock starts at 12:00 on 1 May with the reset at 00:00, so the login is stamped with the
    // start of the game day and not with the current time.
    EXPECT_EQ(login->LastLogin().Ticks(), DateTime(2024, 5, 1).Ticks());
    EXPECT_EQ(saveable.saves, 1) << "the new day is saved at once";
    EXPECT_EQ(saveable.uploads, 0);
    const auto save = login->GetSaveData();
    login.reset();

    UseCounters();
    // 12:00 plus six hours is 18:00, still before the midnight reset.
    clock->now = clock->now.AddHours(6);
    auto again = Start(&save);
    EXPECT_EQ(again->Points(), 1);
    EXPECT_EQ(Day(), 1);
    EXPECT_FALSE(CountersCleared()) << "the same game day leaves the counters";
    EXPECT_EQ(saveable.saves, 1);
}

TEST_F(DailyLoginTest, ResetWhileRunningCountsOnceAndAFinishedTrackStillClearsTheCounters)
{
    auto login = Start(nullptr);
    UseCounters();
    clock->Reset(TimeSpan::FromHours(12)); // 00:00 the next day
    EXPECT_EQ(login->Points(), 2);
    EXPECT_TRUE(CountersCleared());
    UseCounters();
    login->TryHandleNewDay(); // a second reset signal the same day
    EXPECT_EQ(login->Points(), 2);
    EXPECT_FALSE(CountersCleared());

    // Now 00:00 on 3 May: the third point completes the last tier. The next reset, on 4 May, has
    // no tier left to count towards.
    clock->Reset(TimeSpan::FromHours(24));
    EXPECT_TRUE(login->IsFinished());
    UseCounters();
    clock->Reset(TimeSpan::FromHours(24));
    EXPECT_EQ(login->Points(), 3);
    EXPECT_EQ(Day(), 3) << "a finished track adds no point";
    EXPECT_TRUE(CountersCleared());
}

TEST_F(DailyLoginTest, TheGameDayFollowsTheResetHourAndGapsAndClockChanges)
{
    clock->resetHour = 5;
    clock->now = DateTime(2024, 5, 1, 3, 0, 0, 0, DateTimeKind::Utc);
    auto login = Start(nullptr);
    // At 03:00 the 05:00 reset is still ahead, so the running game day began at 05:00 on 30 April.
    EXPECT_EQ(login->LastLogin().Ticks(), DateTime(2024, 4, 30, 5, 0, 0).Ticks());
    clock->now = DateTime(2024, 5, 1, 4, 59, 0, 0, DateTimeKind::Utc);
    login->TryHandleNewDay();
    EXPECT_EQ(login->Points(), 1) << "midnight is not the game day's start";
    clock->Reset(TimeSpan::FromMinutes(1)); // 05:00
    EXPECT_EQ(login->Points(), 2);
    const auto save = login->GetSaveData();
    login.reset();

    // Back three days later: one day counts.
    clock->now = clock->now.AddHours(72);
    // The save was stamped at 05:00 on 1 May and the clock now reads 05:00 on 4 May, yet the
    // points go only from 2 to 3.
    auto back = Start(&save);
    EXPECT_EQ(back->Points(), 3);
    const auto later = back->GetSaveData();
    back.reset();

    // The clock set back a day: nothing counts, nothing is cleared.
    UseCounters();
    // 05:00 on 4 May minus 30 hours is 23:00 on 2 May. The one-hour reset below leads to 00:00 on
    // 3 May, whose game day began on 2 May, before the saved login.
    clock->now = clock->now.AddHours(-30);
    auto early = Start(&later);
    clock->Reset(TimeSpan::FromHours(1));
    EXPECT_EQ(early->Points(), 3);
    // The track is already full at 3 points, so the kept counters and the unchanged login stamp
    // are what show that no day was counted.
    EXPECT_FALSE(CountersCleared());
    EXPECT_EQ(early->LastLogin().Ticks(), later.LastLogin.Ticks());
}

TEST_F(DailyLoginTest, TheTaskReplacesTheTrackAndTheSaveCarriesIt)
{
    using Korrin::Architecture::ServiceLocatorScope;
    auto& locator = Korrin::Architecture::AppServiceLocator::Instance();
    // Registered under the interface before the task runs, as the test hands the task only its
    // data and no clock.
    locator.Register<Korrin::Core::ITimeService>(clock, ServiceLocatorScope::Application);
    auto* task = Engine::GameObject::Create("InitializeDailyLogin")->AddComponent<RewardSystems::InitializeDailyLogin>();
    task->_data = data;
    task->Activate();
    auto first = locator.Get<DailyLogin>(ServiceLocatorScope::Application);
    ASSERT_TRUE(first);
    task->Activate();
    auto second = locator.Get<DailyLogin>(ServiceLocatorScope::Application);
    EXPECT_NE(first, second);
    // The test still holds first, so the replaced track is alive here; it stays at 1 because it no
    // longer reacts, not because it is gone.
    clock->Reset(TimeSpan::FromHours(12));
    EXPECT_EQ(first->Points(), 1) << "the replaced track no longer follows the reset";
    EXPECT_EQ(second->Points(), 2);
    auto save = SaveNow();
    EXPECT_EQ(save->DailyLogin.Points, 2);
    EXPECT_EQ(save->DailyLogin.LastLogin.Ticks(), DateTime(2024, 5, 2).Ticks());
}

} // namespace
