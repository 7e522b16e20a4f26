/*
 * Checks the season window: the daily and weekly quests with their free and bonus rewards, and the
 * season's own track when one is running. Quests are finished by raising the race-finished event
 * directly, without driving a race, and their rewards are then claimed through the window's rows.
 * Quest rows move as their states change, so tests look a row up again by its slot after each
 * claim. LiveSeason adds a remote configuration file before the menu starts, and that is what
 * gives the game an active season.
 */
#include <algorithm>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextLabel.h"
#include "game/Cars/CarsShopService.h"
#include "game/Quests/DailySeasonQuestsService.h"
#include "game/Quests/WeeklySeasonQuestsService.h"
#include "game/Races/GameplayScreenPresenterEvents.h"
#include "game/Races/RaceSession.h"
#include "game/UI/Claim/ClaimPackPresenter.h"
#include "game/UI/Claim/ClaimRewardsPresenter.h"
#include "game/UI/ClaimViews/ClaimPackView.h"
#include "game/UI/MessageInfoPresenter.h"
#include "game/UI/Season/SeasonQuestListView.h"
#include "game/UI/Season/SeasonQuestPresenter.h"
#include "game/UI/Season/SeasonWindowPresenter.h"
#include "game/RewardSystems/ISeasonRuntimeService.h"
#include "game/Services/ZorvaneRemoteConfig.h"
#include "game/UI/Refill/RefillSeasonBoostPresenter.h"
#include "game/UI/RewardTracks/RewardSystemTierListView.h"
#include "game/UI/Shop/CarPackPresenter.h"
#include "tests/game/Scenes/MenuWorld.h"
#include "tests/support/UiDriver.h"

namespace {

using namespace DragRacing;
using Quests::SeasonQuestSlot;
using RewardSystems::RewardState;

// The item that a quest's bonus costs, one for each claim.
constexpr std::int32_t SeasonBooster = 6;

class SeasonWindow : public Testing::MenuWorld {
protected:
    SeasonWindow() : MenuWorld("season") {}

    // Races won in every section, three times each: every race-winning quest finishes.
    static void WinRaces()
    {
        // Fifteen wins in all, three in each of five sections, so quests limited to one section
        // are reached too.
        for (int i = 0; i < 3; ++i)
            for (auto section : {Races::RaceSectionType::None, Races::RaceSectionType::Duel, Races::RaceSectionType::Tournament,
                                 Races::RaceSectionType::Campaign, Races::RaceSectionType::Online}) {
                Races::RaceSession session;
                // A race outside every section has no collection at all, so for None the pointer
                // stays null.
                if (section != Races::RaceSectionType::None) {
                    session.RaceCollection = std::make_shared<Races::RaceCollectionData>();
                    session.RaceCollection->Section = section;
                }
                // The session lives only for this round of the loop, so listeners have to finish
                // with the pointer before Raise returns.
                UI::GameplayScreenPresenterEvents::OnRaceFinished().Raise(&session, true);
            }
    }
    UI::SeasonQuestListView* List() const { return Named("QuestList")->GetComponent<UI::SeasonQuestListView>(); }
    // Matched by the slot's address, because the list sorts its rows by what can be claimed and a
    // row index doesn't stay with one quest. Null when no row shows the slot.
    Engine::GameObject* RowOf(const SeasonQuestSlot* slot) const
    {
        auto* list = List();
        for (size_t i = 0; i < list->RowCount(); ++i)
            if (auto* row = list->RowAt(i); row && row->DataModel() && row->DataModel()->Data == slot) return row->GetGameObject();
        return nullptr;
    }
    // Gives tests the quest's presenter, so they can ask for a claim whose button isn't shown.
    UI::SeasonQuestPresenter* QuestOf(const SeasonQuestSlot* slot) const
    {
        auto* row = RowOf(slot);
        return row ? row->Find("Quest")->GetComponent<UI::SeasonQuestPresenter>() : nullptr;
    }
    // A reward with items and a pack opens two windows, so up to two presses are made, each on the
    // claim window that has the focus. True when at least one press landed.
    bool ConfirmClaims()
    {
        bool any = false;
        for (int i = 0; i < 2; ++i) {
            Engine::GameObject* window = nullptr;
            if (auto* items = Focused<UI::Claim::ClaimRewardsPresenter>()) window = items->GetGameObject();
            if (auto* pack = Focused<UI::Claim::ClaimPackPresenter>()) window = pack->GetGameObject();
            if (!window) break;
            // The click stands on the left on purpose: with any first, a successful first press
            // would cut the expression short and the second window would never be pressed.
            any = Click(Named("ConfirmButton", window)) || any;
        }
        return any;
    }
};

} // namespace

TEST_F(SeasonWindow, AQuestWonInARaceIsClaimedFreeThenBonusFromTheWindow)
{
    ASSERT_TRUE(StartMenu());
    Veteran();
    auto daily = Service<Quests::DailySeasonQuestsService>();
    ASSERT_TRUE(daily && !daily->Slots().empty());
    WinRaces();
    const SeasonQuestSlot* done = nullptr;
    // Both rewards have to hold something, since the test claims the free one and the bonus in
    // turn and expects a claim window for each.
    for (const auto& slot : daily->Slots())
        if (slot->FreeRewardState() == RewardState::Unlocked && slot->Reward() && !slot->Reward()->Free.Empty() && !slot->Reward()->Bonus.Empty()) {
            done = slot.get();
            break;
        }
    ASSERT_TRUE(done) << "a race-winning quest among the day's";
    auto* slot = const_cast<SeasonQuestSlot*>(done);

    ASSERT_TRUE(Click(Named("SeasonButton")));
    ASSERT_TRUE(Focused<UI::SeasonWindowPresenter>());
    ASSERT_TRUE(frames.SaveScreenshot("season_window.png"));
    ASSERT_TRUE(List()->RowCount() > 0);
    EXPECT_EQ(List()->RowAt(0)->DataModel()->Data->FreeRewardState(), RewardState::Unlocked) << "what can be claimed comes first";
    auto* row = RowOf(slot);
    ASSERT_TRUE(row);
    EXPECT_TRUE(row->Find("Quest/ClaimFree")->ActiveInHierarchy());

    // The bonus before the free reward: nothing happens and no booster is taken.
    Give(SeasonBooster, 1);
    // Calls the presenter directly, as the row offers only the free claim at this stage.
    QuestOf(slot)->ClaimBonus();
    driver.StepSeconds(0.3);
    EXPECT_FALSE(Focused<UI::Claim::ClaimRewardsPresenter>() || Focused<UI::Claim::ClaimPackPresenter>());
    EXPECT_EQ(Held(SeasonBooster), 1);

    ASSERT_TRUE(Click(row->Find("Quest/ClaimFree/ClaimButton")));
    ASSERT_TRUE(ConfirmClaims());
    EXPECT_EQ(slot->FreeRewardState(), RewardState::Claimed);
    EXPECT_EQ(slot->BonusRewardState(), RewardState::Unlocked);
    // Fetched again because the claim may have moved the quest to another row.
    row = RowOf(slot);
    ASSERT_TRUE(row);
    EXPECT_TRUE(row->Find("Quest/ClaimBonus")->ActiveInHierarchy()) << "show state 2";
    // The free claim's button is gone by now, so this checks that the presenter itself refuses to
    // grant twice.
    QuestOf(slot)->ClaimFree();
    driver.StepSeconds(0.3);
    EXPECT_FALSE(Focused<UI::Claim::ClaimRewardsPresenter>() || Focused<UI::Claim::ClaimPackPresenter>()) << "no second grant";

    // With a booster the bonus takes it and opens the claim.
    ASSERT_TRUE(Click(row->Find("Quest/ClaimBonus/ClaimButton")));
    // The booster is gone as soon as the claim opens, before the reward is confirmed.
    EXPECT_EQ(Held(SeasonBooster), 0);
    ASSERT_TRUE(ConfirmClaims());
    EXPECT_EQ(slot->BonusRewardState(), RewardState::Claimed);
    row = RowOf(slot);
    ASSERT_TRUE(row);
    EXPECT_TRUE(row->Find("Quest/Done")->ActiveInHierarchy()) << "show state 3";
    // The same quest was listed among the claimable ones at the top and has now sunk to the last
    // row.
    EXPECT_EQ(List()->RowAt(List()->RowCount() - 1)->DataModel()->Data, slot) << "a quest with both rewards claimed goes last";
}

TEST_F(SeasonWindow, ABonusWithoutBoostersOpensTheBoosterRefillAndTakesNothing)
{
    ASSERT_TRUE(StartMenu());
    Veteran();
    auto daily = Service<Quests::DailySeasonQuestsService>();
    WinRaces();
    SeasonQuestSlot* slot = nullptr;
    // There is no break, so the last match is used; any quest with a finished free reward and a
    // bonus will do.
    for (const auto& candidate : daily->Slots())
        if (candidate->FreeRewardState() == RewardState::Unlocked && candidate->Reward() && !candidate->Reward()->Bonus.Empty()) slot = candidate.get();
    ASSERT_TRUE(slot);
    // Set directly instead of claimed in the window, which opens the bonus without granting the
    // free reward.
    slot->SetFreeRewardState(RewardState::Claimed);
    ASSERT_EQ(slot->BonusRewardState(), RewardState::Unlocked);
    ASSERT_TRUE(Click(Named("SeasonButton")));
    // The account has to start without boosters, or the press would pay for the bonus and open a
    // claim.
    ASSERT_EQ(Held(SeasonBooster), 0);
    ASSERT_TRUE(Click(RowOf(slot)->Find("Quest/ClaimBonus/ClaimButton")));
    EXPECT_TRUE(Focused<UI::Refill::RefillSeasonBoostPresenter>()) << "the season boosters' window";
    // The bonus stays open, so it can still be claimed once the player has a booster.
    EXPECT_EQ(slot->BonusRewardState(), RewardState::Unlocked);
}

TEST_F(SeasonWindow, ANewPeriodWhileTheWindowIsOpenShowsTheNewSlots)
{
    ASSERT_TRUE(StartMenu());
    Veteran();
    auto daily = Service<Quests::DailySeasonQuestsService>();
    ASSERT_TRUE(Click(Named("SeasonButton")));
    ASSERT_TRUE(Focused<UI::SeasonWindowPresenter>());
    // Read before the clock moves, as the service gives a later end once the new period has begun.
    const auto end = daily->PeriodEndUtc();
    // One minute past the end, clear of the boundary; the steps that follow let the services and
    // the open window notice it.
    driver.SetUtcNow(end + Engine::TimeSpan::FromMinutes(1));
    driver.StepSeconds(2);
    ASSERT_GT(daily->PeriodEndUtc(), end) << "a new game day";
    auto* list = List();
    ASSERT_GT(list->RowCount(), 0u);
    for (size_t i = 0; i < list->RowCount(); ++i) {
        // Every row must point to a slot that one of the two services holds now. The comparison is
        // by address, so a row left from the ended day fails even if its quest looks the same.
        const auto* shown = list->RowAt(i)->DataModel()->Data;
        bool current = false;
        // Daily and weekly quests share one list, so both services are searched; the casts to
        // their common base give the list a single type.
        for (const auto& service : {static_cast<const Quests::PeriodicQuestService*>(daily.get()),
                                    static_cast<const Quests::PeriodicQuestService*>(Service<Quests::WeeklySeasonQuestsService>().get())})
            for (const auto& slot : service->Slots()) current = current || slot.get() == shown;
        EXPECT_TRUE(current) << "row " << i << " shows a slot of the period that ended";
    }
    // A race now counts for the new period's quests, and the rows follow.
    WinRaces();
    driver.StepSeconds(0.3);
    EXPECT_EQ(List()->RowAt(0)->DataModel()->Data->FreeRewardState(), RewardState::Unlocked);
}

namespace {

// The same game with a season running from the remote configuration.
class LiveSeason : public SeasonWindow {
protected:
    // The base class has set up the data folder by now, and the menu starts only in the test body,
    // so the file is there in time. The temporary stream closes at the end of the statement, which
    // writes the text out in full.
    LiveSeason()
    {
        std::ofstream(data / "remote_config.json")
            << R"({"Season": {"SeasonId": "S1", "RewardStorageId": 1, "StartUtc": "2026-03-01T00:00:00Z", "EndUtc": "2026-03-29T00:00:00Z"}})";
    }
};

// Item ids for the season's points and for coins, and the id of the pack that the header has to
// show.
constexpr std::int32_t SeasonPoint = 11, Coins = 1, SeasonCarPack = 230;

} // namespace

TEST_F(LiveSeason, TheWindowShowsTheSeasonsThemeCountdownCarTrackAndQuests)
{
    ASSERT_TRUE(StartMenu());
    Veteran();
    auto seasons = Service<RewardSystems::ISeasonRuntimeService>();
    ASSERT_TRUE(seasons && seasons->HasActiveSeason());
    auto season = seasons->CurrentSeason();
    Give(SeasonPoint, 150); // tier 1 done, tier 2 half way

    ASSERT_TRUE(Click(Named("SeasonButton")));
    auto* window = Focused<UI::SeasonWindowPresenter>();
    ASSERT_TRUE(window);
    auto* panel = window->GetGameObject();
    ASSERT_TRUE(frames.SaveScreenshot("season_window_live.png"));
    EXPECT_FALSE(Named("NoSeason", panel)->ActiveInHierarchy());

    // The header: theme art, the time left, the season's car and the claim marker.
    auto* header = Named("SeasonHeader", panel);
    ASSERT_TRUE(header && header->ActiveInHierarchy());
    for (const char* art : {"Theme/Background", "Theme/Logo"}) {
        auto* image = header->Find(art)->GetComponent<Engine::Image>();
        EXPECT_TRUE(image->Enabled() && image->Sprite) << art;
    }
    // Only the start of the text is compared, since the rest depends on the time of day. With the
    // end at 29 March, 26 whole days left fits a clock on 2 March.
    EXPECT_EQ(header->Find("Ends/Text")->GetComponent<Engine::TextLabel>()->Text.rfind("Season ends in 26d", 0), 0u)
        << header->Find("Ends/Text")->GetComponent<Engine::TextLabel>()->Text;
    auto* car = header->Find("SeasonCarPack/PackCard")->GetComponent<UI::Shop::CarPackPresenter>();
    // The card's pack and the pack's id are both checked before the id is read, so a missing one
    // fails the test instead of crashing it.
    ASSERT_TRUE(car->Data());
    ASSERT_TRUE(car->Data()->ID);
    EXPECT_EQ(car->Data()->ID->ID(), SeasonCarPack);
    EXPECT_TRUE(header->Find("Claim")->ActiveInHierarchy()) << "tier 1 waits";

    // The track: tier 2 half way reads 1.5 of 30 steps; tier 1 is claimed from its row.
    auto* track = Named("SeasonTrack", panel);
    auto* bar = track->Find("Progress")->GetComponent<Engine::Slider>();
    EXPECT_FLOAT_EQ(bar->MaxValue, static_cast<float>(season->Tiers().size()));
    // One whole step for the finished tier 1 and half a step for tier 2.
    EXPECT_FLOAT_EQ(bar->Value(), 1.5f);
    auto* tiers = Named("TierList", track)->GetComponent<UI::RewardSystemTierListView>();
    ASSERT_EQ(tiers->RowCount(), season->Tiers().size());
    // Unlike the quest rows, tier rows keep their places, so this one is read again after the
    // claim without a new lookup.
    auto* tier1 = tiers->RowAt(0)->GetGameObject();
    const float coins = Held(Coins);
    ASSERT_TRUE(Click(tier1->Find("Tier/FreeSlot/Unlocked/ClaimButton")));
    ASSERT_TRUE(ConfirmClaims());
    EXPECT_EQ(Held(Coins), coins + 600);
    EXPECT_EQ(season->Tiers()[0]->FreeRewardState(), RewardState::Claimed);
    EXPECT_TRUE(tier1->Find("Tier/FreeSlot/Claimed")->ActiveInHierarchy());
    // The season waives its locks: the bonus follows at once.
    ASSERT_TRUE(Click(tier1->Find("Tier/BonusSlot/Unlocked/ClaimButton")));
    ASSERT_TRUE(ConfirmClaims());
    EXPECT_EQ(season->Tiers()[0]->BonusRewardState(), RewardState::Claimed);

    // The quests below, each with the art of what it asks for.
    ASSERT_GT(List()->RowCount(), 0u);
    for (size_t i = 0; i < List()->RowCount(); ++i) {
        auto* icon = List()->RowAt(i)->GetGameObject()->Find("Quest/Icon")->GetComponent<Engine::Image>();
        EXPECT_TRUE(icon->Enabled() && icon->Sprite) << "row " << i;
    }
    Testing::UiDriver(driver).Back();
    driver.StepSeconds(0.3);
    EXPECT_FALSE(Focused<UI::SeasonWindowPresenter>());
}

TEST_F(LiveSeason, AnOpenWindowFollowsANewSeasonAndTheEndOfSeasons)
{
    ASSERT_TRUE(StartMenu());
    Veteran();
    auto seasons = Service<RewardSystems::ISeasonRuntimeService>();
    ASSERT_TRUE(seasons && seasons->HasActiveSeason());
    // Kept to prove later that the service switched to another season object.
    const auto first = seasons->CurrentSeason();
    ASSERT_TRUE(Click(Named("SeasonButton")));
    auto* panel = Focused<UI::SeasonWindowPresenter>()->GetGameObject();
    // These widgets are looked up once and read after both changes, so the open window has to
    // update them in place without being reopened.
    auto* header = Named("SeasonHeader", panel);
    auto* track = Named("SeasonTrack", panel);
    auto* tiers = Named("TierList", track)->GetComponent<UI::RewardSystemTierListView>();
    auto* bar = track->Find("Progress")->GetComponent<Engine::Slider>();
    auto refetch = [&](const std::string& season) {
        // Opening the stream empties the old file, and the temporary closes at the end of the
        // statement, so the refresh below reads a complete new one.
        std::ofstream(data / "remote_config.json") << R"({"Season": )" << season << "}";
        Service<Services::ZorvaneRemoteConfig>()->RefreshAsync();
        // The refresh doesn't finish within its call, so half a second of steps lets the new
        // season reach the window.
        driver.StepSeconds(0.5);
    };

    // A new season: the header counts to its end, the track shows its tiers.
    refetch(R"({"SeasonId": "S2", "RewardStorageId": 1, "StartUtc": "2026-03-02T00:00:00Z", "EndUtc": "2026-03-20T00:00:00Z"})");
    const auto second = seasons->CurrentSeason();
    ASSERT_TRUE(second && second != first);
    EXPECT_TRUE(header->ActiveInHierarchy());
    // The clock is still on 2 March, and 17 whole days from there fit an end at 20 March.
    EXPECT_EQ(header->Find("Ends/Text")->GetComponent<Engine::TextLabel>()->Text.rfind("Season ends in 17d", 0), 0u)
        << header->Find("Ends/Text")->GetComponent<Engine::TextLabel>()->Text;
    ASSERT_EQ(tiers->RowCount(), second->Tiers().size());
    // Both seasons use the same storage, so an equal row count proves little; the address shows
    // that the row holds a tier of the new season.
    EXPECT_EQ(tiers->RowAt(0)->DataModel()->Data, second->Tiers()[0].get());

    // No season any more: the season's parts go and the track is empty.
    refetch(R"({"SeasonId": " ", "RewardStorageId": 1, "StartUtc": "2026-03-02T00:00:00Z", "EndUtc": "2026-03-20T00:00:00Z"})");
    EXPECT_FALSE(seasons->CurrentSeason());
    EXPECT_FALSE(header->ActiveInHierarchy());
    EXPECT_FALSE(track->ActiveInHierarchy());
    EXPECT_TRUE(Named("NoSeason", panel)->ActiveInHierarchy());
    EXPECT_EQ(tiers->RowCount(), 0u);
    EXPECT_FLOAT_EQ(bar->Value(), 0);
    // With no tiers the bar's maximum is 1 and not the tier count of 0, so its range doesn't
    // shrink to nothing.
    EXPECT_FLOAT_EQ(bar->MaxValue, 1);
}

TEST_F(SeasonWindow, AQuestRewardWithAPackAndItemsUnlocksThePackAndGivesTheItemsOnce)
{
    ASSERT_TRUE(StartMenu());
    Veteran();
    auto daily = Service<Quests::DailySeasonQuestsService>();
    auto shop = Service<Cars::CarsShopService>();
    WinRaces();
    SeasonQuestSlot* slot = nullptr;
    // The last match is used. It needs items in its free reward, because the pack is added beside
    // them.
    for (const auto& candidate : daily->Slots())
        if (candidate->FreeRewardState() == RewardState::Unlocked && candidate->Reward() && !candidate->Reward()->Free.Items.empty())
            slot = candidate.get();
    ASSERT_TRUE(slot);
    // This quest's free reward gets a part pack besides its items.
    auto& free = const_cast<Quests::SeasonQuestRewardSlotDefinition*>(slot->Reward())->Free;
    const auto kept = free;
    auto pack = shop->GetPack(157);
    ASSERT_TRUE(pack);
    // The pack has to start locked, or finding it unlocked at the end would prove nothing.
    ASSERT_NE(shop->GetPackState(pack.get()), Cars::CarPackState::Unlocked);
    free.Packs = {pack};
    // This refers into the definition's item list, which stays untouched while only the packs are
    // replaced.
    const auto& item = free.Items.front();
    const float before = Held(item.ItemEntity->ID());

    ASSERT_TRUE(Click(Named("SeasonButton")));
    auto* row = RowOf(slot);
    ASSERT_TRUE(row);
    ASSERT_TRUE(Click(row->Find("Quest/ClaimFree/ClaimButton")));
    auto* items = Focused<UI::Claim::ClaimRewardsPresenter>();
    ASSERT_TRUE(items) << "the items' window above the pack's";
    // Confirms the items' window only; the pack's window beneath it then takes the focus.
    ASSERT_TRUE(Click(Named("ConfirmButton", items->GetGameObject())));
    EXPECT_FLOAT_EQ(Held(item.ItemEntity->ID()), before + item.Amount);
    EXPECT_NE(shop->GetPackState(pack.get()), Cars::CarPackState::Unlocked) << "each window grants its own part";
    // The pack opens in taps, then its content flies in before the claim is confirmed.
    auto* packWindow = Focused<UI::Claim::ClaimPackPresenter>();
    ASSERT_TRUE(packWindow);
    // Each press counts as one tap on the pack, and the loop ends early if the pack is already
    // confirmed.
    for (int tap = 0; tap < UI::Claim::ClaimPackView::TapsToOpen && !packWindow->Confirmed(); ++tap)
        Click(Named("ConfirmButton", packWindow->GetGameObject()));
    driver.StepUntil([&] { return packWindow->Confirmed(); }, 400);
    driver.StepSeconds(0.5);
    EXPECT_EQ(shop->GetPackState(pack.get()), Cars::CarPackState::Unlocked);
    // The same total as after the first window, so the pack's confirm didn't give the items a
    // second time.
    EXPECT_FLOAT_EQ(Held(item.ItemEntity->ID()), before + item.Amount);
    EXPECT_EQ(slot->FreeRewardState(), RewardState::Claimed);
    // Put back only now, as item points into this object's list and is used up to the checks
    // above.
    free = kept;
}
