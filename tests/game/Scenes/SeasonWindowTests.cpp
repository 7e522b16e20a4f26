#include <algorithm>

#include <gtest/gtest.h>

#include "game/Quests/DailySeasonQuestsService.h"
#include "game/Quests/WeeklySeasonQuestsService.h"
#include "game/Races/GameplayScreenPresenterEvents.h"
#include "game/Races/RaceSession.h"
#include "game/UI/Claim/ClaimPackPresenter.h"
#include "game/UI/Claim/ClaimRewardsPresenter.h"
#include "game/UI/MessageInfoPresenter.h"
#include "game/UI/Season/SeasonQuestListView.h"
#include "game/UI/Season/SeasonQuestPresenter.h"
#include "game/UI/Season/SeasonWindowPresenter.h"
#include "game/UI/Refill/RefillSeasonBoostPresenter.h"
#include "tests/game/Scenes/MenuWorld.h"

namespace {

using namespace DragRacing;
using Quests::SeasonQuestSlot;
using RewardSystems::RewardState;

constexpr std::int32_t SeasonBooster = 6;

class SeasonWindow : public Testing::MenuWorld {
protected:
    SeasonWindow() : MenuWorld("season") {}

    // Races won in every section, three times each: every race-winning quest finishes.
    static void WinRaces()
    {
        for (int i = 0; i < 3; ++i)
            for (auto section : {Races::RaceSectionType::None, Races::RaceSectionType::Duel, Races::RaceSectionType::Tournament,
                                 Races::RaceSectionType::Campaign, Races::RaceSectionType::Online}) {
                Races::RaceSession session;
                if (section != Races::RaceSectionType::None) {
                    session.RaceCollection = std::make_shared<Races::RaceCollectionData>();
                    session.RaceCollection->Section = section;
                }
                UI::GameplayScreenPresenterEvents::OnRaceFinished().Raise(&session, true);
            }
    }
    UI::SeasonQuestListView* List() const { return Named("QuestList")->GetComponent<UI::SeasonQuestListView>(); }
    Engine::GameObject* RowOf(const SeasonQuestSlot* slot) const
    {
        auto* list = List();
        for (size_t i = 0; i < list->RowCount(); ++i)
            if (auto* row = list->RowAt(i); row && row->DataModel() && row->DataModel()->Data == slot) return row->GetGameObject();
        return nullptr;
    }
    UI::SeasonQuestPresenter* QuestOf(const SeasonQuestSlot* slot) const
    {
        auto* row = RowOf(slot);
        return row ? row->Find("Quest")->GetComponent<UI::SeasonQuestPresenter>() : nullptr;
    }
    bool ConfirmClaims()
    {
        bool any = false;
        for (int i = 0; i < 2; ++i) {
            Engine::GameObject* window = nullptr;
            if (auto* items = Focused<UI::Claim::ClaimRewardsPresenter>()) window = items->GetGameObject();
            if (auto* pack = Focused<UI::Claim::ClaimPackPresenter>()) window = pack->GetGameObject();
            if (!window) break;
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
    QuestOf(slot)->ClaimBonus();
    driver.StepSeconds(0.3);
    EXPECT_FALSE(Focused<UI::Claim::ClaimRewardsPresenter>() || Focused<UI::Claim::ClaimPackPresenter>());
    EXPECT_EQ(Held(SeasonBooster), 1);

    ASSERT_TRUE(Click(row->Find("Quest/ClaimFree/ClaimButton")));
    ASSERT_TRUE(ConfirmClaims());
    EXPECT_EQ(slot->FreeRewardState(), RewardState::Claimed);
    EXPECT_EQ(slot->BonusRewardState(), RewardState::Unlocked);
    row = RowOf(slot);
    ASSERT_TRUE(row);
    EXPECT_TRUE(row->Find("Quest/ClaimBonus")->ActiveInHierarchy()) << "show state 2";
    QuestOf(slot)->ClaimFree();
    driver.StepSeconds(0.3);
    EXPECT_FALSE(Focused<UI::Claim::ClaimRewardsPresenter>() || Focused<UI::Claim::ClaimPackPresenter>()) << "no second grant";

    // With a booster the bonus takes it and opens the claim.
    ASSERT_TRUE(Click(row->Find("Quest/ClaimBonus/ClaimButton")));
    EXPECT_EQ(Held(SeasonBooster), 0);
    ASSERT_TRUE(ConfirmClaims());
    EXPECT_EQ(slot->BonusRewardState(), RewardState::Claimed);
    row = RowOf(slot);
    ASSERT_TRUE(row);
    EXPECT_TRUE(row->Find("Quest/Done")->ActiveInHierarchy()) << "show state 3";
    EXPECT_EQ(List()->RowAt(List()->RowCount() - 1)->DataModel()->Data, slot) << "a quest with both rewards claimed goes last";
}

TEST_F(SeasonWindow, ABonusWithoutBoostersOpensTheBoosterRefillAndTakesNothing)
{
    ASSERT_TRUE(StartMenu());
    Veteran();
    auto daily = Service<Quests::DailySeasonQuestsService>();
    WinRaces();
    SeasonQuestSlot* slot = nullptr;
    for (const auto& candidate : daily->Slots())
        if (candidate->FreeRewardState() == RewardState::Unlocked && candidate->Reward() && !candidate->Reward()->Bonus.Empty()) slot = candidate.get();
    ASSERT_TRUE(slot);
    slot->SetFreeRewardState(RewardState::Claimed);
    ASSERT_EQ(slot->BonusRewardState(), RewardState::Unlocked);
    ASSERT_TRUE(Click(Named("SeasonButton")));
    ASSERT_EQ(Held(SeasonBooster), 0);
    ASSERT_TRUE(Click(RowOf(slot)->Find("Quest/ClaimBonus/ClaimButton")));
    EXPECT_TRUE(Focused<UI::Refill::RefillSeasonBoostPresenter>()) << "the season boosters' window";
    EXPECT_EQ(slot->BonusRewardState(), RewardState::Unlocked);
}

TEST_F(SeasonWindow, ANewPeriodWhileTheWindowIsOpenShowsTheNewSlots)
{
    ASSERT_TRUE(StartMenu());
    Veteran();
    auto daily = Service<Quests::DailySeasonQuestsService>();
    ASSERT_TRUE(Click(Named("SeasonButton")));
    ASSERT_TRUE(Focused<UI::SeasonWindowPresenter>());
    const auto end = daily->PeriodEndUtc();
    driver.SetUtcNow(end + Engine::TimeSpan::FromMinutes(1));
    driver.StepSeconds(2);
    ASSERT_GT(daily->PeriodEndUtc(), end) << "a new game day";
    auto* list = List();
    ASSERT_GT(list->RowCount(), 0u);
    for (size_t i = 0; i < list->RowCount(); ++i) {
        const auto* shown = list->RowAt(i)->DataModel()->Data;
        bool current = false;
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
