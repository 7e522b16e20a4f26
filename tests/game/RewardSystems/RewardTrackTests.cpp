/*
 * Tests the reward track from saved state to claimed rewards, along with the trophy road built on
 * it and the content loaders behind it. Most tests start from Save, which makes a points value and
 * claim mask, build a track over the fixture's five tiers, and then give items or confirm windows
 * and read the tier states back. The helper classes record what leaves the track: claim logs, the
 * state at each global save, and analytics events. Later tests go through the start-up task and
 * the service locator, where the saved record has to be registered before the task is activated.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/io/BinaryReader.h"
#include "engine/io/BinaryWriter.h"
#include "framework/Analytics/IAnalyticsLogger.h"
#include "framework/Saves/SaveSystem.h"
#include "game/Analytics/AnalyticsService.h"
#include "framework/Tasks/SerialTasks.h"
#include "game/Quests/SeasonQuestsContent.h"
#include "game/RewardSystems/SeasonRewardStorage.h"
#include "game/RewardSystems/TrophyRoad.h"
#include "game/Services/FuelService.h"
#include "game/Services/OnlineTicketService.h"
#include "game/Tasks/InitializeTrophyRoad.h"
#include "tests/game/Services/EconomyWorld.h"

namespace {

using namespace DragRacing;
using RewardSystems::BaseRewardsSystem;
using RewardSystems::BaseRewardsSystemSaveData;
using RewardSystems::RewardLockType;
using RewardSystems::RewardState;
using RewardSystems::TrophyRoad;

// Five tiers at 2, 4, 6, 8, 10 points: coins free, gems bonus; tier 2's bonus is Sealed and
// tier 3 grants a pack and coins in one slot; tier 4 is empty.
class TrackTest : public Testing::EconomyWorld {
protected:
    // Tiers sit at index Tier - 1, so Tiers[1] below is tier 2. Each tier spans two points, and
    // the free coins are 100 times the tier number, which lets a test tell from the wallet which
    // tier paid out.
    TrackTest()
    {
        data = std::make_shared<RewardSystems::RewardSystemData>();
        data->PointItemEntity = points;
        for (int t = 1; t <= 5; ++t) {
            RewardSystems::RewardSystemTierData tier;
            tier.Tier = t;
            tier.RequiredPoints = 2 * t;
            tier.Rewards.Free.Items = {{coins, nullptr, 0, 100.0f * t}};
            tier.Rewards.Bonus.Items = {{gems, nullptr, 0, 1}};
            data->Tiers.push_back(tier);
        }
        data->Tiers[1].Rewards.Bonus.Lock = RewardLockType::Sealed;
        data->Tiers[2].Rewards.Free.Packs = {Pack(57)};
        // Empties both slots but keeps the tier's requirement of 8, so the tier still counts as a
        // step on the track.
        data->Tiers[3].Rewards = {};
    }
    // The mask has one byte per tier: 1 marks the free slot claimed, 2 the bonus slot, and 3 both.
    // For example {3, 1} means tier 1 is fully claimed and tier 2 has only its free slot claimed.
    BaseRewardsSystemSaveData Save(int pointsValue, std::vector<std::uint8_t> mask) const
    {
        BaseRewardsSystemSaveData save;
        save.Points = pointsValue;
        save.TiersClaimMask = std::move(mask);
        return save;
    }
    std::shared_ptr<RewardSystems::RewardSystemData> data;
};

// A track that notes each claim it logs.
class LoggingTrack final : public BaseRewardsSystem {
public:
    // The fixed true waives the locks, so sealed bonuses open on this track.
    LoggingTrack(std::shared_ptr<RewardSystems::RewardSystemData> data, const BaseRewardsSystemSaveData* save, Korrin::RPG::AccountActor* actor)
        : BaseRewardsSystem(std::move(data), save, actor, true)
    {
    }
    std::vector<std::pair<int, bool>> logged;

protected:
    void LogRewardClaimed(RewardSystems::RewardSystemTier* tier, bool bonus) override { logged.emplace_back(tier->TierNumber(), bonus); }
};

// Registered with a live save system; notes what each global save would write.
class SnapshotSaveable final : public Korrin::Saves::ISaveable {
public:
    using Snapshot = std::function<std::pair<float, std::uint8_t>()>;
    // The snapshot function runs inside each save, so it catches the state at that moment and not
    // what the test sees afterwards.
    explicit SnapshotSaveable(Snapshot snapshot) : _snapshot(std::move(snapshot))
    {
        Engine::GameObject::Create("SaveSystem")->AddComponent<Korrin::Saves::SaveSystem>();
        Korrin::Saves::SaveSystem::Register(this);
    }
    // The object lives on a test's stack, so it must leave the save system's list before it goes
    // away.
    ~SnapshotSaveable() override { Korrin::Saves::SaveSystem::Unregister(this); }
    bool Save(bool) override
    {
        taken.push_back(_snapshot());
        return true;
    }
    std::vector<std::pair<float, std::uint8_t>> taken;

private:
    Snapshot _snapshot;
};

// Each analytics event as "name" and its numbers as "name=value", in order.
class RecordingAnalytics final : public Korrin::Analytics::IAnalyticsLogger {
public:
    void LogEvent(const std::string& eventName, Korrin::Analytics::Parameters parameters) override
    {
        std::string row = eventName;
        // Parameters of other types fail the cast and are left out of the row.
        for (const auto& p : *parameters)
            if (auto* number = dynamic_cast<const Korrin::Analytics::LongParameter*>(p.get()))
                row += " " + number->Name + "=" + std::to_string(number->Value);
        rows.push_back(row);
    }
    std::vector<std::string> rows;
};

} // namespace

TEST_F(TrackTest, SavedMasksShorterOrLongerThanTheTiersAndProgress)
{
    // One mask byte for five tiers: the tiers without a byte count as unclaimed, and the points
    // decide whether they are unlocked. Five points complete tiers 1 and 2 (2 and 4), leaving 5 -
    // 4 = 1 point into tier 3.
    auto shortSave = Save(5, {3});
    BaseRewardsSystem track(data, &shortSave, actor, true);
    EXPECT_EQ(track.Tiers()[0]->FreeRewardState(), RewardState::Claimed);
    EXPECT_EQ(track.Tiers()[0]->BonusRewardState(), RewardState::Claimed);
    EXPECT_EQ(track.Tiers()[1]->FreeRewardState(), RewardState::Unlocked); // from the points
    EXPECT_EQ(track.Tiers()[2]->FreeRewardState(), RewardState::Locked);
    EXPECT_EQ(track.TierInProgress(), track.Tiers()[2].get());
    EXPECT_EQ(track.Tiers()[2]->Progression.CurrentPoints, 1);
    // The current tier is the last completed one, here tier 2, while the tier in progress is the
    // one after it.
    EXPECT_TRUE(track.Tiers()[1]->IsCurrent());

    // Seven bytes for five tiers: the two extra ones are dropped and don't come back in the next
    // save. Claims hold even with zero points.
    auto longSave = Save(0, {1, 0, 2, 0, 0, 3, 3});
    BaseRewardsSystem other(data, &longSave, actor, true);
    EXPECT_EQ(other.Tiers()[2]->BonusRewardState(), RewardState::Claimed);
    EXPECT_EQ(other.GetSaveData().TiersClaimMask, (std::vector<std::uint8_t>{1, 0, 2, 0, 0}));
}

TEST_F(TrackTest, PointsExactlyAtARequirementAndPastTheLastTier)
{
    // Reaching a requirement exactly completes the tier, so tier 3 is in progress with nothing
    // earned yet.
    auto atFour = Save(4, {});
    BaseRewardsSystem track(data, &atFour, actor, true);
    EXPECT_TRUE(track.Tiers()[1]->IsCompleted());
    EXPECT_EQ(track.TierInProgress(), track.Tiers()[2].get());
    EXPECT_EQ(track.Tiers()[2]->Progression.CurrentPoints, 0);

    auto past = Save(50, {});
    BaseRewardsSystem done(data, &past, actor, true);
    EXPECT_TRUE(done.IsFinished());
    // With no tier left to work on, the last one stays in progress, and its progress stops at 1
    // although 50 points are far past the requirement of 10.
    EXPECT_EQ(done.TierInProgress(), done.Tiers().back().get());
    EXPECT_FLOAT_EQ(done.TierInProgress()->Progression.Progress(), 1);
    float current = 0, max = 0;
    // The uniform values count tiers, not points, so a finished track reads 5 of 5.
    done.ComputeUniformProgressValues(current, max);
    EXPECT_FLOAT_EQ(current, 5);
    EXPECT_FLOAT_EQ(max, 5);
}

TEST_F(TrackTest, SealedBonusesOpenOnlyWhereLocksAreWaivedAndEmptyTiersClaimNothing)
{
    // Eight points complete tiers 1 to 4. Tiers 1 and 3 are fully claimed, tier 2 lacks only its
    // sealed bonus and tier 4 is empty, so AnyClaim depends on that bonus alone.
    auto save = Save(8, {3, 1, 3});
    BaseRewardsSystem daily(data, &save, actor, false);
    EXPECT_EQ(daily.Tiers()[1]->BonusRewardState(), RewardState::Locked);
    EXPECT_FALSE(daily.AnyClaim());
    EXPECT_EQ(daily.Tiers()[3]->FreeRewardState(), RewardState::Unlocked); // empty: unlocks, claims nothing
    BaseRewardsSystem road(data, &save, actor, true);
    EXPECT_EQ(road.Tiers()[1]->BonusRewardState(), RewardState::Unlocked);
    EXPECT_TRUE(road.AnyClaim());
    // The slot is unlocked but has nothing to give, so no window opens.
    road.TryClaimReward(road.Tiers()[3].get(), false);
    EXPECT_FALSE(IsOpen(rewardsWindow));
}

TEST_F(TrackTest, PointsRiseWithThePointItemOnlyAndAnyClaimRaisesOnChange)
{
    BaseRewardsSystem track(data, nullptr, actor, true);
    int anyClaim = 0, pointsChanged = 0;
    track.OnAnyClaimChanged.Subscribe([&] { ++anyClaim; });
    track.OnPointsChanged.Subscribe([&] { ++pointsChanged; });
    Give(coins, 50);
    EXPECT_EQ(track.Points(), 0);
    // Two points complete tier 1, so something becomes claimable and the event fires for the
    // change from false to true.
    Give(points, 2);
    EXPECT_EQ(track.Points(), 2);
    EXPECT_EQ(anyClaim, 1);
    Give(points, 2); // still claimable: no event
    EXPECT_EQ(anyClaim, 1);
    // Points are a running total of what was earned: taking 3 of the 4 items away leaves the track
    // at 4, and pointsChanged has counted only the two gains.
    inventory->Take(points, 3, nullptr, nullptr); // spending changes nothing
    EXPECT_EQ(track.Points(), 4);
    EXPECT_EQ(pointsChanged, 2);
}

TEST_F(TrackTest, ASlotWithAPackAndItemsIsClaimedAtItsFirstConfirmationWithOneLogAndOneSave)
{
    // Mask byte 2 means that tier 3's bonus is already claimed; its free slot holds pack 57 and
    // 300 coins.
    auto save = Save(6, {3, 3, 2}); // tier 3's free slot is the last claimable one
    LoggingTrack track(data, &save, actor);
    // Every save must hold the slot claimed once its coins are in the wallet.
    SnapshotSaveable saveable([&] { return std::pair{Held(coins), track.GetSaveData().TiersClaimMask[2]}; });
    auto* tier = track.Tiers()[2].get();
    // One claim opens two windows, one for the pack and one for the coins; either could be
    // confirmed first.
    tier->TryClaimFreeReward();
    ASSERT_TRUE(IsOpen(packWindow));
    ASSERT_TRUE(IsOpen(rewardsWindow));
    // The back button must not dismiss an open claim.
    PressBack();
    EXPECT_TRUE(IsOpen(rewardsWindow));
    tier->TryClaimFreeReward(); // a double tap opens nothing more
    // This first confirmation settles the whole slot, although the pack window is still open:
    // state, badge, log and save all follow from it.
    Confirm(rewardsWindow);
    EXPECT_EQ(Held(coins), 300);
    EXPECT_EQ(tier->FreeRewardState(), RewardState::Claimed);
    EXPECT_FALSE(track.AnyClaim()) << "the claim badge goes out";
    ASSERT_EQ(saveable.taken.size(), 1u);
    // 300 coins together with mask 3 (free 1 plus the earlier bonus 2). A save holding the coins
    // but still mask 2 would let the slot be claimed again after a reload.
    EXPECT_EQ(saveable.taken[0], (std::pair<float, std::uint8_t>{300, 3}));
    ASSERT_TRUE(IsOpen(packWindow));
    // The second confirmation finishes the pack but adds no coins, no log entry and no further
    // save.
    Confirm(packWindow);
    EXPECT_TRUE(tags->HasTag(Pack(57)->ID.get()));
    EXPECT_EQ(track.GetSaveData().TiersClaimMask[2], 3);
    EXPECT_EQ(Held(coins), 300) << "granted once";
    EXPECT_EQ(track.logged, (std::vector<std::pair<int, bool>>{{3, false}}));
    EXPECT_EQ(saveable.taken.size(), 1u);
}

TEST_F(TrackTest, AClaimWindowGoneWithoutItsConfirmationLeavesTheSlotClaimable)
{
    auto save = Save(2, {});
    BaseRewardsSystem track(data, &save, actor, true);
    auto* tier = track.Tiers()[0].get();
    tier->TryClaimFreeReward();
    ASSERT_TRUE(IsOpen(rewardsWindow));
    // Closes the window without a confirmation, so nothing is granted and the slot has to stay
    // open for another try.
    manager->CloseFocusedWindow(nullptr, true); // the scene changes under it
    Step();
    ASSERT_FALSE(IsOpen(rewardsWindow));
    EXPECT_EQ(tier->FreeRewardState(), RewardState::Unlocked);
    EXPECT_EQ(Held(coins), 0);

    // The abandoned claim must not block a new one, unlike the double tap on a claim whose windows
    // are still open.
    tier->TryClaimFreeReward();
    ASSERT_TRUE(IsOpen(rewardsWindow));
    Confirm(rewardsWindow);
    EXPECT_EQ(tier->FreeRewardState(), RewardState::Claimed);
    EXPECT_EQ(Held(coins), 100);
}

TEST_F(TrackTest, BrokenTrackContentIsRefused)
{
    RewardSystems::RewardSystemData empty;
    EXPECT_TRUE(empty.Validate().has_value());
    // A copy, so that the fixture's own data stays intact for the check that it is accepted.
    // Validate returns a value when it finds a fault and nothing when the content is fine.
    auto flat = *data;
    flat.Tiers[2].RequiredPoints = flat.Tiers[1].RequiredPoints; // a span of zero
    EXPECT_TRUE(flat.Validate().has_value());
    EXPECT_FALSE(data->Validate().has_value());
    const nlohmann::json broken = {{"Tiers", {{{"Tier", 1}, {"RequiredPoints", 0}}}}};
    // Load reports bad content by throwing, where Validate returns its finding.
    EXPECT_THROW(RewardSystems::RewardSystemData::Load(broken, {items.get(), rpg.get(), packs.get()}, "Track.json"),
                 Korrin::Core::ContentError);
}

// Numbers that don't fit their member (huge, fractional, past float range) are refused by name,
// in a reward track, the seasons' storage and the season quests alike.
TEST_F(TrackTest, RewardNumbersThatDontFitAreContentErrorsNamingTheFileAndField)
{
    const RewardSystems::RewardSystemData::Databases databases{items.get(), rpg.get(), packs.get()};
    // The JSON texts below name item 1 literally, so this stops the test early if the coins ever
    // get another id.
    ASSERT_EQ(coins->ID(), 1);
    // Each helper returns a function that parses and loads only when called, so the error arises
    // inside the loop's try block. The text pointers lead to string literals, and databases is
    // captured by reference and must outlive the cases.
    auto track = [&](const char* text) { return [&databases, text] { RewardSystems::RewardSystemData::Load(nlohmann::json::parse(text), databases, "Track.json"); }; };
    auto quests = [](const char* text) { return [text] { Quests::SeasonQuestsContent::LoadQuests(nlohmann::json::parse(text), "Quests.json"); }; };
    struct Case {
        const char* name;
        std::function<void()> load;
        const char* message;
    };
    // 1e104 is a valid JSON number and fits a double, but exceeds both a float (about 3.4e38) and
    // any built-in integer. Messages name a quest by its index until its ID has been read, as in
    // "Quests [0]", and by its id afterwards, as in "Quests, id 4".
    const Case cases[] = {
        {"a tier number of 1e104", track(R"({"Tiers": [{"Tier": 1e104, "RequiredPoints": 1}]})"), "Content file Track.json, Tiers [0]: Tier is out of range."},
        {"a fractional requirement", track(R"({"Tiers": [{"Tier": 1, "RequiredPoints": 2.5}]})"),
         "Content file Track.json, Tiers [0]: RequiredPoints is not a whole number."},
        {"an item id of 1e104", track(R"({"Tiers": [{"Tier": 1, "RequiredPoints": 1, "Rewards": {"Free": {"Items": [{"Item": 1e104, "Amount": 1}]}}}]})"),
         "Content file Track.json, Tiers [0]: Item is out of range."},
        {"an amount past float range", track(R"({"Tiers": [{"Tier": 1, "RequiredPoints": 1, "Rewards": {"Free": {"Items": [{"Item": 1, "Amount": 1e104}]}}}]})"),
         "Content file Track.json, Tiers [0]: item 1 has no positive finite amount."},
        {"a level of 1e12", track(R"({"Tiers": [{"Tier": 1, "RequiredPoints": 1, "Rewards": {"Free": {"Items": [{"Item": 1, "Amount": 1, "Level": 1e12}]}}}]})"),
         "Content file Track.json, Tiers [0]: Level is out of range."},
        {"a pack id of -1e30", track(R"({"Tiers": [{"Tier": 1, "RequiredPoints": 1, "Rewards": {"Bonus": {"Packs": [-1e30]}}}]})"),
         "Content file Track.json, Tiers [0]: Packs is out of range."},
        {"a point item of 1e300", track(R"({"PointItemEntity": 1e300})"), "Content file Track.json: PointItemEntity is out of range."},
        {"a season id of 1e104",
         [&] { RewardSystems::SeasonRewardStorage::Load(nlohmann::json::parse(R"({"Entries": [{"Id": 1e104}]})"), databases, "Seasons.json"); },
         "Content file Seasons.json, Entries [0]: Id is out of range."},
        {"a quest id of 1e104", quests(R"({"Quests": [{"ID": 1e104}]})"), "Content file Quests.json, Quests [0]: ID is out of range."},
        {"a quest id of 0", quests(R"({"Quests": [{"ID": 0}]})"), "Content file Quests.json, Quests [0]: ID must be positive."},
        {"a race type of 1e30",
         quests(R"({"Quests": [{"ID": 4, "Name": "Q", "Objectives": [{"Conditions": [{"Kind": "WinRace", "RaceType": 1e30}]}]}]})"),
         "Content file Quests.json, Quests, id 4: RaceType is out of range."},
        {"a requirement past float range",
         quests(R"({"Quests": [{"ID": 4, "Name": "Q", "Objectives": [{"Conditions": [{"Kind": "PerfectShift", "Required": 1e104}]}]}]})"),
         "Content file Quests.json, Quests, id 4: Required is not a finite number."},
    };
    for (const auto& c : cases) {
        try {
            c.load();
            // A non-fatal failure, so the remaining cases still run when one loads by mistake.
            ADD_FAILURE() << c.name << " loaded";
        } catch (const Korrin::Core::ContentError& error) {
            // Compares the characters; EXPECT_EQ on two C strings would compare their addresses.
            EXPECT_STREQ(error.what(), c.message) << c.name;
        }
    }
}

TEST_F(TrackTest, TheTrophyRoadsLevelIsItsHighestCompletedTier)
{
    TrophyRoad road(data, nullptr, actor, true);
    EXPECT_EQ(road.LocalUserLevel(), 0);
    std::vector<int> levels;
    // Subscribed after construction, so levels holds changes only and not the starting level 0.
    road.OnLocalUserLevelChanged().Subscribe([&](std::int32_t level) { levels.push_back(level); });
    Give(points, 1);
    EXPECT_TRUE(levels.empty());
    Give(points, 1);
    // The total goes from 2 to 8 and meets the requirements 4, 6 and 8 together. The level jumps
    // from 1 to 4 with a single event, and the levels between are not announced.
    Give(points, 6); // completes tiers 3 and 4 at once
    EXPECT_EQ(levels, (std::vector<int>{1, 4}));
    EXPECT_EQ(road.LocalUserLevel(), 4);
}

TEST_F(TrackTest, ASecondStartUpKeepsTheLiveTrophyRoad)
{
    auto saved = std::make_shared<Saves::SlotSharedSaveData>();
    saved->TrophyRoad = Save(2, {});
    auto& locator = Korrin::Architecture::AppServiceLocator::Instance();
    locator.Register(saved, Korrin::Architecture::ServiceLocatorScope::Application);
    // Each call makes a fresh task object, as another start-up would, while the locator keeps what
    // earlier runs registered.
    auto run = [&] {
        auto* task = Engine::GameObject::Create("InitializeTrophyRoad")->AddComponent<RewardSystems::InitializeTrophyRoad>();
        task->_data = data;
        task->Activate();
        return task->State();
    };
    EXPECT_EQ(run(), Korrin::Tasks::State::Success);
    auto road = locator.Get<TrophyRoad>(Korrin::Architecture::ServiceLocatorScope::Application);
    ASSERT_NE(road, nullptr);
    // The road is also registered as the level provider, and both lookups must lead to one object
    // or the level would come from a different track.
    EXPECT_EQ(locator.Get<Users::ILocalUserLevelProvider>(Korrin::Architecture::ServiceLocatorScope::Application).get(),
              static_cast<Users::ILocalUserLevelProvider*>(road.get()));
    // The saved record was set up with an empty mask, so a road rebuilt from it would show this
    // slot unlocked again; the claim surviving the second run shows that the live road was kept.
    road->Tiers()[0]->TryClaimFreeReward();
    Confirm(rewardsWindow);
    EXPECT_EQ(run(), Korrin::Tasks::State::Success);
    auto again = locator.Get<TrophyRoad>(Korrin::Architecture::ServiceLocatorScope::Application);
    EXPECT_EQ(again, road);
    EXPECT_EQ(again->Tiers()[0]->FreeRewardState(), RewardState::Claimed);

    // With null registered there is no live road to keep, so the task has to build one, and the
    // empty tier list makes it fail.
    locator.Register<TrophyRoad>(nullptr, Korrin::Architecture::ServiceLocatorScope::Application);
    data->Tiers.clear();
    EXPECT_EQ(run(), Korrin::Tasks::State::Failure);
}

TEST_F(TrackTest, TheNewSectionsComeFromTheirServicesAndRoundTripByteForByte)
{
    // Created before the points are given, because the track counts gains of the point item as
    // they happen.
    auto road = std::make_shared<TrophyRoad>(data, nullptr, actor, true);
    Give(points, 5);
    road->Tiers()[0]->TryClaimFreeReward();
    Confirm(rewardsWindow);
    auto& locator = Korrin::Architecture::AppServiceLocator::Instance();
    locator.Register(road, Korrin::Architecture::ServiceLocatorScope::Application);
    locator.Register(std::make_shared<Services::OnlineTicketService>(ticket, gems, consumable, actor),
                     Korrin::Architecture::ServiceLocatorScope::Application);

    auto record = SaveNow();
    EXPECT_EQ(record->TrophyRoad.Points, 5);
    EXPECT_EQ(record->TrophyRoad.TiersClaimMask, (std::vector<std::uint8_t>{1, 0, 0, 0, 0}));
    const auto bytes = record->Serialize();
    Saves::SlotSharedSaveData loaded;
    loaded.Load(bytes);
    // Comparing bytes after a load and a second write covers the whole record without naming its
    // fields.
    EXPECT_EQ(loaded.Serialize(), bytes);

    // Each record alone, in its own layout.
    Engine::BinaryWriter writer;
    record->TrophyRoad.Serialize(writer);
    // After four zero bytes come two 32-bit fives, lowest byte first, for the points and the mask
    // length; the mask follows with one byte per tier.
    EXPECT_EQ(writer.Data(), (std::vector<std::uint8_t>{0, 0, 0, 0, 5, 0, 0, 0, 5, 0, 0, 0, 1, 0, 0, 0, 0}));
    Services::FuelServiceSaveData fuelRecord;
    // Eight different bytes make the order visible: the lowest, 08, is written first.
    fuelRecord.LastRefill = Engine::DateTime(0x0102030405060708LL);
    Engine::BinaryWriter fuelWriter;
    fuelRecord.Serialize(fuelWriter);
    EXPECT_EQ(fuelWriter.Data(), (std::vector<std::uint8_t>{0, 0, 0, 0, 8, 7, 6, 5, 4, 3, 2, 1}));
    Engine::BinaryReader reader(fuelWriter.Data());
    EXPECT_EQ(Services::FuelServiceSaveData::Load(reader).LastRefill.Ticks(), 0x0102030405060708LL);
}

TEST_F(TrackTest, TheStartedTrophyRoadOpensSealedBonusesAndLogsClaimsByTierNumber)
{
    auto saved = std::make_shared<Saves::SlotSharedSaveData>();
    // Four points complete tiers 1 and 2, and only tier 1's free slot is claimed.
    saved->TrophyRoad = Save(4, {1});
    auto& locator = Korrin::Architecture::AppServiceLocator::Instance();
    locator.Register(saved, Korrin::Architecture::ServiceLocatorScope::Application);
    auto logger = std::make_shared<RecordingAnalytics>();
    locator.Register(std::make_shared<Analytics::AnalyticsService>(std::vector<std::shared_ptr<Korrin::Analytics::IAnalyticsLogger>>{logger}),
                     Korrin::Architecture::ServiceLocatorScope::Application);
    auto* task = Engine::GameObject::Create("InitializeTrophyRoad")->AddComponent<RewardSystems::InitializeTrophyRoad>();
    task->_data = data;
    task->Activate();
    auto road = locator.Get<TrophyRoad>(Korrin::Architecture::ServiceLocatorScope::Application);
    ASSERT_NE(road, nullptr);
    auto* second = road->Tiers()[1].get();
    EXPECT_EQ(second->BonusRewardState(), RewardState::Unlocked) << "tier 2's sealed bonus opens on the road";
    second->TryClaimBonusReward();
    Confirm(rewardsWindow);
    EXPECT_EQ(second->BonusRewardState(), RewardState::Claimed);
    // One row only: the claim restored from the save isn't logged again.
    ASSERT_EQ(logger->rows.size(), 1u);
    // rfind with position 0 matches only at the start of the row. The space at the end of the
    // prefix makes sure that the value is exactly 1 and not, say, 10, and whatever numbers follow
    // are left open.
    EXPECT_EQ(logger->rows[0].rfind("TrophyRoadClaimed trophy_road_level=2 trophy_road_is_bonus=1 ", 0), 0u) << logger->rows[0];
}
