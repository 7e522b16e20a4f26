/*
 * Checks how the season service chooses its current season from two sources, a saved record and
 * the remote configuration's "Season" text, and how that season treats points and claims around
 * its time window. The fixture supplies the reward storage, a clock the tests move by hand and a
 * remote configuration that starts out with nothing fetched. The order of calls matters: a Fetch
 * before Start shapes the start-up choice, while a Fetch after it exercises a switch in a running
 * service. Points arrive by giving the season's point item, and claims go through the rewards
 * window.
 */
#include <gtest/gtest.h>

#include "engine/platform/IRemoteConfigPlatform.h"
#include "game/RewardSystems/RewardSystemTier.h"
#include "game/Services/SeasonRuntimeService.h"
#include "game/Tasks/InitializeSeason.h"
#include "tests/game/RewardSystems/ResetClock.h"
#include "tests/game/Services/EconomyWorld.h"
#include "tests/support/ScopedTimeZone.h"

namespace {

using namespace DragRacing;
using Engine::ConfigRequestStatus;
using Engine::DateTime;
using Engine::DateTimeKind;
using RewardSystems::RewardState;
using RewardSystems::Season;
using RewardSystems::SeasonSaveData;
using Services::SeasonRuntimeService;

DateTime Utc(int y, int m, int d) { return DateTime(y, m, d, 0, 0, 0, 0, DateTimeKind::Utc); }

// A two-tier season (10 and 20 season points) in storage 1; the clock on 2024-05-10.
class SeasonTest : public Testing::EconomyWorld {
protected:
    SeasonTest()
    {
        // The tests give this same item, so Give(seasonPoint, n) is what moves a season's points.
        seasonPoint = items->GetItemByEntityID(11);
        auto data = std::make_shared<RewardSystems::RewardSystemData>();
        data->PointItemEntity = seasonPoint;
        for (int t = 1; t <= 2; ++t) {
            RewardSystems::RewardSystemTierData tier;
            tier.Tier = t;
            tier.RequiredPoints = 10 * t;
            tier.Rewards.Free.Items = {{coins, nullptr, 0, 100}};
            data->Tiers.push_back(tier);
        }
        // Pack 57 sits in the second tier's free rewards, which is what makes it a pack of the
        // season; pack 58 is in neither tier.
        data->Tiers[1].Rewards.Free.Packs = {Pack(57)};
        storage = std::make_shared<RewardSystems::SeasonRewardStorage>();
        // SeasonJson and Saved both name storage 1, so this entry must exist before a service
        // looks a season up.
        storage->Entries.push_back({1, data, "Logo", "Background"});
        clock = std::make_shared<Testing::ResetClock>();
        clock->now = DateTime(2024, 5, 10, 12, 0, 0, 0, DateTimeKind::Utc);
        // Nothing has been applied to it yet, so a Start without a Fetch plays an offline start.
        remote = std::make_shared<Services::ZorvaneRemoteConfig>("production", "player");
    }
    // Applies a fetched configuration whose "Season" text is given (empty: no section).
    void Fetch(const std::string& seasonJson, ConfigRequestStatus status = ConfigRequestStatus::Success)
    {
        Engine::RuntimeConfig config;
        config.origin = Engine::ConfigOrigin::Remote;
        if (!seasonJson.empty()) config.values["Season"] = seasonJson;
        // The status travels apart from the text: the same text with Failed or Success decides
        // whether a saved season may still stand in.
        remote->ApplySnapshot(&config, status, clock->now);
    }
    static std::string SeasonJson(const std::string& id, const std::string& start, const std::string& end)
    {
        return R"({"SeasonId": ")" + id + R"(", "RewardStorageId": 1, "StartUtc": ")" + start + R"(", "EndUtc": ")" + end + R"("})";
    }
    static SeasonSaveData Saved(const std::string& id, DateTime start, DateTime end, int points)
    {
        SeasonSaveData save;
        save.SeasonId = id;
        save.RewardStorageId = 1;
        // The record keeps bare tick counts, so both ends have to be given as UTC times, as the
        // Utc helper makes them.
        save.StartUtcTicks = start.Ticks();
        save.EndUtcTicks = end.Ticks();
        save.Points = points;
        return save;
    }
    // A null save means a player without a season record. The subscription comes after the
    // constructor, so a season picked at start-up isn't counted and changes holds later switches
    // alone. The callback uses the fixture, which outlives the services the tests hold in local
    // variables.
    std::unique_ptr<SeasonRuntimeService> Start(const SeasonSaveData* save)
    {
        auto service = std::make_unique<SeasonRuntimeService>(remote, storage, save, actor, clock);
        service->CurrentSeasonChanged().Subscribe([this](std::shared_ptr<Season>) { ++changes; });
        return service;
    }

    ItemPtr seasonPoint;
    std::shared_ptr<RewardSystems::SeasonRewardStorage> storage;
    std::shared_ptr<Testing::ResetClock> clock;
    std::shared_ptr<Services::ZorvaneRemoteConfig> remote;
    int changes = 0;
};

TEST_F(SeasonTest, OfflineStartUsesASavedSeasonUntilItsEndAndKeepsItWhenTheFetchNamesIt)
{
    // The clock's 10 May lies between 1 May and 1 June, so the saved season can run with no
    // configuration fetched.
    const auto future = Saved("spring", Utc(2024, 5, 1), Utc(2024, 6, 1), 12);
    auto service = Start(&future);
    ASSERT_TRUE(service->CurrentSeason());
    auto season = service->CurrentSeason();
    EXPECT_EQ(season->Points(), 12);
    EXPECT_TRUE(service->HasActiveSeason());
    EXPECT_EQ(season->Logo(), std::optional<std::string>("Logo"));
    // Id, storage and window match the running season. The next check compares pointers, so
    // rebuilding an equal season would fail: holders of the old object would be left with one that
    // no longer counts.
    Fetch(SeasonJson("spring", "2024-05-01T00:00:00Z", "2024-06-01T00:00:00Z"));
    EXPECT_EQ(service->CurrentSeason(), season) << "the same season is kept";
    EXPECT_EQ(changes, 0);

    // This window closed on 1 May, nine days before the clock, so the saved season isn't brought
    // back.
    const auto ended = Saved("winter", Utc(2024, 1, 1), Utc(2024, 5, 1), 12);
    // It gets a configuration of its own, because the fixture's one already holds the fetched
    // spring season and would supply that instead.
    auto other = std::make_unique<SeasonRuntimeService>(std::make_shared<Services::ZorvaneRemoteConfig>("production", "player"), storage, &ended,
                                                        actor, clock);
    EXPECT_FALSE(other->CurrentSeason());
}

TEST_F(SeasonTest, AnInvalidRemoteSeasonFallsBackToTheSaveOnlyWithoutASuccessfulFetch)
{
    const auto saved = Saved("spring", Utc(2024, 5, 1), Utc(2024, 6, 1), 12);
    // Two ways to be invalid: a window whose start is after its end, and an id made of spaces
    // alone.
    const std::string backwards = SeasonJson("summer", "2024-06-01T00:00:00Z", "2024-05-01T00:00:00Z");
    const std::string blank = SeasonJson("  ", "2024-05-01T00:00:00Z", "2024-06-01T00:00:00Z");
    for (const auto& text : {backwards, blank}) {
        SCOPED_TRACE(text);
        // A new configuration for both halves of the loop keeps an earlier successful fetch from
        // deciding the outcome.
        remote = std::make_shared<Services::ZorvaneRemoteConfig>("production", "player");
        Fetch(text, ConfigRequestStatus::Failed);
        auto service = Start(&saved);
        ASSERT_TRUE(service->CurrentSeason());
        EXPECT_EQ(service->CurrentSeason()->SeasonId(), "spring");
        // The first service goes away before a second one starts from the same save and actor.
        service.reset();
        remote = std::make_shared<Services::ZorvaneRemoteConfig>("production", "player");
        Fetch(text, ConfigRequestStatus::Success);
        auto fetched = Start(&saved);
        EXPECT_FALSE(fetched->CurrentSeason()) << "after a successful fetch the save is no fallback";
        // The record is not emptied by the missing season.
        ASSERT_TRUE(fetched->GetSaveData());
        // With no current season the service still hands back the old record, so saving now would
        // keep the 12 points instead of wiping them because of a bad configuration.
        EXPECT_EQ(fetched->GetSaveData()->SeasonId, "spring");
        EXPECT_EQ(fetched->GetSaveData()->Points, 12);
    }
}

TEST_F(SeasonTest, ANewSeasonIdStartsAtZeroAndAReturningSeasonKeepsItsLiveState)
{
    // The save starts at 2 points and the test gives 8 more, so the live 10 can later be told from
    // the saved 2.
    const auto saved = Saved("spring", Utc(2024, 5, 1), Utc(2024, 6, 1), 2);
    Fetch(SeasonJson("spring", "2024-05-01T00:00:00Z", "2024-06-01T00:00:00Z"));
    auto service = Start(&saved);
    auto spring = service->CurrentSeason();
    ASSERT_TRUE(spring);
    Give(seasonPoint, 8); // 10: tier 1 unlocked
    // The claim is confirmed in the rewards window before the state is read; false goes with the
    // free reward.
    spring->TryClaimReward(spring->Tiers()[0].get(), false);
    Confirm(rewardsWindow);
    EXPECT_EQ(spring->Tiers()[0]->FreeRewardState(), RewardState::Claimed);

    // Storage and window stay the same and the id alone differs, which is enough for a new season
    // with no points.
    Fetch(SeasonJson("summer", "2024-05-01T00:00:00Z", "2024-06-01T00:00:00Z"));
    auto summer = service->CurrentSeason();
    ASSERT_TRUE(summer);
    EXPECT_EQ(summer->Points(), 0);
    EXPECT_EQ(changes, 1);
    Give(seasonPoint, 5);
    EXPECT_EQ(spring->Points(), 10) << "the replaced season no longer counts";
    EXPECT_EQ(summer->Points(), 5);

    // Going back to spring must find the state it had when summer replaced it. Rebuilt from the
    // start-up save it would have 2 points, and tier 1, which needs 10, would be locked and its
    // claim forgotten.
    Fetch(SeasonJson("spring", "2024-05-01T00:00:00Z", "2024-06-01T00:00:00Z"));
    auto back = service->CurrentSeason();
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Points(), 10) << "the live state, not the start-up save's 2 points";
    EXPECT_EQ(back->Tiers()[0]->FreeRewardState(), RewardState::Claimed);
    // Spring to summer is one change and summer back to spring the second.
    EXPECT_EQ(changes, 2);
    EXPECT_TRUE(service->IsCurrentSeasonPack(Pack(57).get()));
    EXPECT_FALSE(service->IsCurrentSeasonPack(Pack(58).get()));
}

TEST_F(SeasonTest, ClaimsBeforeTheStartAreRefusedUntilTheWindowOpens)
{
    // The start is twelve hours ahead of the clock's noon on 10 May.
    Fetch(SeasonJson("summer", "2024-05-11T00:00:00Z", "2024-06-11T00:00:00Z"));
    auto service = Start(nullptr);
    auto season = service->CurrentSeason();
    ASSERT_TRUE(season);
    EXPECT_TRUE(season->IsUpcoming());
    EXPECT_FALSE(service->HasActiveSeason());
    // Points count before the window opens: these 10 unlock tier 1, and the claim alone is
    // refused.
    Give(seasonPoint, 10);
    {
        Logs().Clear();
        season->TryClaimReward(season->Tiers()[0].get(), false);
        EXPECT_TRUE(Logs().Contains("[Season] Ignoring reward claim outside active season window. SeasonId=summer"));
    }
    EXPECT_FALSE(IsOpen(rewardsWindow));
    EXPECT_EQ(season->Tiers()[0]->FreeRewardState(), RewardState::Unlocked);
    // Noon plus twelve hours is midnight on 11 May, exactly the start, so the start itself belongs
    // to the window.
    clock->Reset(Engine::TimeSpan::FromHours(12));
    EXPECT_TRUE(season->IsActive());
    season->TryClaimReward(season->Tiers()[0].get(), false);
    EXPECT_TRUE(IsOpen(rewardsWindow));
}

TEST_F(SeasonTest, AWindowWrittenWithoutAZoneOpensOnTheDevicesClock)
{
    // In this zone notation the sign is reversed: minus one means an hour ahead of UTC.
    Testing::ScopedTimeZone zone("CET-1"); // the clock's 12:00 UTC reads 13:00 here
    // Without the Z, 13:30 is local time, or 12:30 UTC. Read as UTC it would still be ahead when
    // the clock reaches 13:00 UTC below, and the season would not be active.
    Fetch(SeasonJson("summer", "2024-05-10T13:30:00", "2024-06-10T00:00:00"));
    auto service = Start(nullptr);
    auto season = service->CurrentSeason();
    ASSERT_TRUE(season);
    EXPECT_TRUE(season->IsUpcoming());
    EXPECT_EQ(season->StartUtc(), DateTime(2024, 5, 10, 12, 30, 0, 0, DateTimeKind::Utc));
    clock->Reset(Engine::TimeSpan::FromHours(1)); // 14:00 here
    EXPECT_TRUE(season->IsActive());
    EXPECT_TRUE(service->HasActiveSeason());
}

TEST_F(SeasonTest, AtItsEndTheSeasonIsExpiredAndRefusesClaims)
{
    // The end itself is outside the window: at 12:00 sharp the season has expired.
    Fetch(SeasonJson("spring", "2024-05-01T00:00:00Z", "2024-05-10T12:00:00Z")); // ends right now
    // A fetched season that is over still becomes the current one, unlike an ended season from a
    // save, so its tiers can still be read.
    auto service = Start(nullptr);
    auto season = service->CurrentSeason();
    ASSERT_TRUE(season);
    EXPECT_TRUE(season->IsExpired());
    EXPECT_FALSE(season->IsActive());
    EXPECT_FALSE(season->IsUpcoming());
    EXPECT_FALSE(service->HasActiveSeason());
    // Points still count after the end and unlock tier 1, so the refusal below comes from the
    // window and not from a locked tier.
    Give(seasonPoint, 10);
    Logs().Clear();
    season->TryClaimReward(season->Tiers()[0].get(), false);
    EXPECT_TRUE(Logs().Contains("[Season] Ignoring reward claim outside active season window. SeasonId=spring"));
    EXPECT_FALSE(IsOpen(rewardsWindow));
    EXPECT_EQ(season->Tiers()[0]->FreeRewardState(), RewardState::Unlocked);
}

TEST_F(SeasonTest, TheSameSeasonMovedToOtherRewardsIsANewSeason)
{
    // Copying the data first keeps the removal of a tier away from storage 1, whose two tiers are
    // checked below.
    auto other = std::make_shared<RewardSystems::RewardSystemData>(*storage->Entries[0].RewardSystemData);
    other->Tiers.pop_back();
    storage->Entries.push_back({2, other, "Logo2", "Background2"});
    Fetch(SeasonJson("spring", "2024-05-01T00:00:00Z", "2024-06-01T00:00:00Z"));
    auto service = Start(nullptr);
    ASSERT_TRUE(service->CurrentSeason());
    EXPECT_EQ(service->CurrentSeason()->Tiers().size(), 2u);
    // Id and window are those of the running season; the storage number alone moves from 1 to 2.
    // Comparing ids alone would leave the old two tiers on show.
    auto moved = R"({"SeasonId": "spring", "RewardStorageId": 2, "StartUtc": "2024-05-01T00:00:00Z", "EndUtc": "2024-06-01T00:00:00Z"})";
    Fetch(moved);
    ASSERT_TRUE(service->CurrentSeason());
    EXPECT_EQ(service->CurrentSeason()->Tiers().size(), 1u) << "the season shows its new rewards";
    EXPECT_EQ(service->CurrentSeason()->Logo(), std::optional<std::string>("Logo2"));
    EXPECT_EQ(changes, 1);
}

TEST_F(SeasonTest, TheTaskRegistersOnceAndTheSaveCarriesTheSeason)
{
    using Korrin::Architecture::ServiceLocatorScope;
    auto& locator = Korrin::Architecture::AppServiceLocator::Instance();
    // Activate is called again after each dependency is supplied, so the logged message moves from
    // the storage to the configuration to the remaining services.
    auto* task = Engine::GameObject::Create("InitializeSeason")->AddComponent<Services::InitializeSeason>();
    {
        Logs().Clear();
        task->Activate();
        EXPECT_TRUE(Logs().Contains("[Season] Reward storage asset is missing. Season runtime service will not be created."));
    }
    task->_rewardStorage = storage;
    {
        Logs().Clear();
        task->Activate();
        EXPECT_TRUE(Logs().Contains("[Season] ZorvaneRemoteConfig is not registered. Season runtime service will not be created."));
    }
    locator.Register(remote, ServiceLocatorScope::Application);
    {
        Logs().Clear();
        task->Activate();
        EXPECT_TRUE(Logs().Contains("[Season] Missing required dependencies. Season runtime service will not be created."));
    }
    // Registered under the interface type rather than the test clock's own type, as the locator is
    // asked by type.
    locator.Register<Korrin::Core::ITimeService>(clock, ServiceLocatorScope::Application);
    Fetch(SeasonJson("spring", "2024-05-01T00:00:00Z", "2024-06-01T00:00:00Z"));
    task->Activate();
    auto service = locator.Get<SeasonRuntimeService>(ServiceLocatorScope::Application);
    ASSERT_TRUE(service);
    // One object answers to both the concrete type and the interface, so users of either see the
    // same season.
    EXPECT_EQ(locator.Get<RewardSystems::ISeasonRuntimeService>(ServiceLocatorScope::Application).get(), service.get());
    // Activating again must leave the registered service in place; a second one would split the
    // live season state.
    task->Activate();
    EXPECT_EQ(locator.Get<SeasonRuntimeService>(ServiceLocatorScope::Application), service);
    // Pack 57 is a reward of the running season, so the shop refuses it once the service is
    // registered.
    EXPECT_FALSE(shop->CanBuy(Pack(57).get(), 0)) << "the season's pack isn't sold";
    Give(seasonPoint, 3);
    // The save is taken while the service is live, so it must carry the 3 points just given and
    // the fetched window's start.
    auto save = SaveNow();
    EXPECT_EQ(save->Season.SeasonId, "spring");
    EXPECT_EQ(save->Season.Points, 3);
    EXPECT_EQ(save->Season.StartUtcTicks, Utc(2024, 5, 1).Ticks());
}

} // namespace
