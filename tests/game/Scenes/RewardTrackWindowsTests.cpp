/*
 * Checks the two reward tracks, the trophy road and the daily login, from the points or days that
 * unlock a tier to the reward in the inventory. Most tests start the menu, change the account or
 * the clock, open a window by its hub button and then press controls inside the row of one tier. A
 * press on a slot only opens the claim window; the reward is granted when that is confirmed, after
 * which the same row shows the slot as claimed. The last tests feed a slot widget and a panel
 * presenter directly, without playing through a window.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextLabel.h"
#include "game/RewardSystems/DailyLogin.h"
#include "game/RewardSystems/TrophyRoad.h"
#include "framework/Advertisement/AdsManager.h"
#include "game/UI/Claim/ClaimRewardsPresenter.h"
#include "game/UI/HouseAdPresenter.h"
#include "game/UI/RewardTracks/DailyLoginWindowPresenter.h"
#include "game/UI/RewardTracks/RewardSystemTierListView.h"
#include "framework/RPG/UI/ItemListView.h"
#include "game/UI/RewardTracks/RewardSlotDataPresenter.h"
#include "game/UI/RewardTracks/TrophyRoadPresenter.h"
#include "game/UI/RewardTracks/TrophyRoadWindowPresenter.h"
#include "game/UI/Shop/CarPackPresenter.h"
#include "game/UI/Onboarding/SetRaycastGateOverlayToFirstTrophyRoadReward.h"
#include "game/UI/Onboarding/TutorialGate.h"
#include "engine/render/Screen.h"
#include "tests/game/Scenes/MenuWorld.h"
#include "tests/support/UiDriver.h"

namespace {

using namespace DragRacing;
using RewardSystems::RewardState;

// Item ids, as Give and Held take them.
constexpr std::int32_t Coins = 1, TrophyRoadPoint = 8;

class RewardTrackWindows : public Testing::MenuWorld {
protected:
    RewardTrackWindows() : MenuWorld("tracks") {}

    // The row showing the tier, in the open window's list.
    Engine::GameObject* Row(Engine::GameObject* window, std::int32_t tierNumber) const
    {
        auto* list = Named("TierList", window)->GetComponent<UI::RewardSystemTierListView>();
        // A row may be missing or not yet bound to a tier, so both are checked before its number
        // is read.
        for (size_t i = 0; i < list->RowCount(); ++i)
            if (auto* row = list->RowAt(i); row && row->DataModel() && row->DataModel()->Data->TierNumber() == tierNumber)
                return row->GetGameObject();
        return nullptr;
    }
    // Builds paths such as "Tier/FreeSlot/Unlocked/ClaimButton". A null row gives null, so the
    // result of Row can be passed straight in.
    static Engine::GameObject* SlotPart(Engine::GameObject* row, const char* slot, const char* part)
    {
        return row ? row->Find(std::string("Tier/") + slot + "/" + part) : nullptr;
    }
    // False both when no claim window has the focus and when its button doesn't take the press, so
    // one assertion covers the opening and the confirm.
    bool ConfirmClaim()
    {
        auto* claim = Focused<UI::Claim::ClaimRewardsPresenter>();
        return claim && Click(Named("ConfirmButton", claim->GetGameObject()));
    }
};

} // namespace

TEST_F(RewardTrackWindows, ATrophyRoadTierIsClaimedOnceFromItsWindow)
{
    ASSERT_TRUE(StartMenu());
    Veteran();
    Give(TrophyRoadPoint, 3); // tier 1 (2 points) done, tier 2 half way
    ASSERT_TRUE(Click(Named("Trophy roadButton")));
    auto* window = Focused<UI::TrophyRoadWindowPresenter>();
    ASSERT_TRUE(window);
    auto* panel = window->GetGameObject();
    ASSERT_TRUE(frames.SaveScreenshot("trophy_road_window.png"));

    // The bar: tier 2 in progress at 1 of 2 points reads 1.5 of one step per tier.
    auto* bar = Named("Progress", panel)->GetComponent<Engine::Slider>();
    EXPECT_FLOAT_EQ(bar->MaxValue, static_cast<float>(window->Track()->Tiers().size()));
    // Tier 1 takes 2 of the 3 points and counts as one whole step; the point left over is 1 of 2
    // for tier 2, which adds 0.5.
    EXPECT_FLOAT_EQ(bar->Value(), 1.5f);
    EXPECT_EQ(Named("TierProgression", panel)->Find("TierNumber")->GetComponent<Engine::TextLabel>()->Text, "2");
    EXPECT_EQ(Named("TierProgression", panel)->Find("Current")->GetComponent<Engine::TextLabel>()->Text, "1");
    EXPECT_EQ(Named("TierProgression", panel)->Find("Max")->GetComponent<Engine::TextLabel>()->Text, "2");

    EXPECT_FALSE(Named("AnyClaim", panel)->ActiveInHierarchy()) << "the window's rows show what can be claimed";
    // Kept for the whole test: the checks after the claim read this same row, so the window has to
    // update it in place.
    auto* row = Row(panel, 1);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->Find("Tier/Badge/TierNumber")->GetComponent<Engine::TextLabel>()->Text, "1");
    EXPECT_TRUE(row->Find("Tier/Current")->ActiveInHierarchy()) << "the tier below the one in progress";
    EXPECT_TRUE(SlotPart(Row(panel, 2), "FreeSlot", "Locked")->ActiveInHierarchy());
    // Taken before the claim opens, to compare with the total after the confirm.
    const float coins = Held(Coins);
    ASSERT_TRUE(Click(SlotPart(row, "FreeSlot", "Unlocked/ClaimButton")));
    ASSERT_TRUE(ConfirmClaim());
    EXPECT_EQ(Held(Coins), coins + 500);
    EXPECT_EQ(window->Track()->Tiers()[0]->FreeRewardState(), RewardState::Claimed);
    EXPECT_TRUE(SlotPart(row, "FreeSlot", "Claimed")->ActiveInHierarchy());
    EXPECT_FALSE(SlotPart(row, "FreeSlot", "Unlocked")->ActiveInHierarchy());
    // With the claim closed, the focus is back on the track's window.
    EXPECT_TRUE(Focused<UI::TrophyRoadWindowPresenter>());

    // A second tap finds no claim control; a claim asked for again opens nothing.
    EXPECT_FALSE(Click(SlotPart(row, "FreeSlot", "Unlocked/ClaimButton")));
    // Goes past the window straight to the tier, so the tier's own state has to stop the second
    // claim, not just a hidden button.
    window->Track()->Tiers()[0]->TryClaimFreeReward();
    // Gives a wrongly opened claim time to appear before its absence is checked.
    driver.StepSeconds(0.3);
    EXPECT_FALSE(Focused<UI::Claim::ClaimRewardsPresenter>());
    EXPECT_EQ(Held(Coins), coins + 500);

    // The trophy road waives its locks: the bonus is claimed at once, no advertisement.
    EXPECT_TRUE(Click(SlotPart(row, "BonusSlot", "Unlocked/ClaimButton")));
    EXPECT_TRUE(ConfirmClaim());
    EXPECT_EQ(window->Track()->Tiers()[0]->BonusRewardState(), RewardState::Claimed);

    ASSERT_TRUE(Click(Named("CloseButton", panel)));
    EXPECT_FALSE(window->IsShowed());
}

// The onboarding step that points at the trophy road's first reward: the first tier's free claim
// is the only thing that takes a press, with the hole over it; with the window shut it finds none.
TEST_F(RewardTrackWindows, TheFirstRewardTutorialStepFocusesTheFirstTiersFreeClaim)
{
    ASSERT_TRUE(StartMenu());
    Veteran();
    Give(TrophyRoadPoint, 3);
    auto* gate = UI::TutorialGate::Instance();
    // The test makes its own step and drives it by hand, so it runs exactly when the test calls
    // Activate.
    auto* step = Engine::GameObject::Create("PointAtFirstReward")->AddComponent<UI::SetRaycastGateOverlayToFirstTrophyRoadReward>();
    step->_handOffset = {-150, 0};
    step->Initialize();
    step->Activate(); // nothing to point at yet
    // The step ends in Success whether or not it found a reward, so its state can't tell the two
    // cases apart; the gate's enabled flag does.
    EXPECT_EQ(step->State(), Korrin::Tasks::State::Success);
    EXPECT_FALSE(gate->_raycastGate->GateEnabled());

    // Run in the very frame the window opens, the step finds the rows where they will be drawn.
    auto* window = Korrin::UI::WindowManager::Existing()->Open<UI::TrophyRoadWindowPresenter>(true);
    ASSERT_TRUE(window);
    // The step has already finished once, so it is restarted before it is initialized and
    // activated again.
    step->Restart();
    step->Initialize();
    step->Activate();
    EXPECT_EQ(step->State(), Korrin::Tasks::State::Success);
    auto* panel = window->GetGameObject();
    auto* row = Row(panel, 1);
    ASSERT_TRUE(row);
    ASSERT_TRUE(gate->_raycastGate->GateEnabled());
    auto* claim = SlotPart(row, "FreeSlot", "Unlocked/ClaimButton");
    // All three controls are in the open window, yet only the claim may be reached; the bonus in
    // the same row and the close button stay blocked by the gate.
    EXPECT_TRUE(Testing::UiDriver::IsUnderPointer(*claim));
    EXPECT_FALSE(Testing::UiDriver::IsUnderPointer(*SlotPart(row, "BonusSlot", "Unlocked/ClaimButton")));
    EXPECT_FALSE(Testing::UiDriver::IsUnderPointer(*Named("CloseButton", panel)));
    const auto centre = Testing::UiDriver::CenterOf(*claim);
    // The shader takes the hole as shares of the screen, not pixels: a claim centred at x 960 on a
    // screen 1920 wide gives 0.5. Both axes are divided the same way, with no flip of y.
    const auto& hole = gate->OverlayMaterial()->Vectors.at("_HoleCenter");
    const auto& screen = Engine::Screen::Current();
    EXPECT_NEAR(hole[0], centre.x / static_cast<float>(screen.Width), 1e-4f);
    EXPECT_NEAR(hole[1], centre.y / static_cast<float>(screen.Height), 1e-4f);
    driver.Step();
    ASSERT_TRUE(frames.SaveScreenshot("trophy_road_first_reward_tutorial.png"));

    // A real press through the open gate, as being under the pointer doesn't yet prove that the
    // claim opens.
    ASSERT_TRUE(Click(claim));
    EXPECT_TRUE(Focused<UI::Claim::ClaimRewardsPresenter>()) << "the press reached the claim";
}

// The same track is opened twice: first with tier 5 the only finished tier left to claim, then
// with nothing to claim and tier 6 in progress. The second opening has to scroll further than the
// first.
TEST_F(RewardTrackWindows, OpeningScrollsToTheFirstClaimableTierElseToTheTierInProgress)
{
    ASSERT_TRUE(StartMenu());
    Veteran();
    auto road = Service<RewardSystems::TrophyRoad>();
    Give(TrophyRoadPoint, 11); // tiers 1 to 5 done
    // Indexes 0 to 3 are tiers 1 to 4. Both rewards are marked as claimed, since a bonus left over
    // would make its tier the first one to claim.
    for (int i = 0; i < 4; ++i) {
        road->Tiers()[static_cast<size_t>(i)]->SetFreeRewardState(RewardState::Claimed);
        road->Tiers()[static_cast<size_t>(i)]->SetBonusRewardState(RewardState::Claimed);
    }
    // The states were set directly on the tiers, so the track is asked to check them again before
    // a window reads it.
    road->ValidateTiers();
    ASSERT_TRUE(Click(Named("Trophy roadButton")));
    auto* window = Focused<UI::TrophyRoadWindowPresenter>();
    ASSERT_TRUE(window);
    auto* content = Named("TierList", window->GetGameObject())->Find("Content")->GetComponent<Engine::RectTransform>();
    // The content moves up as the list scrolls down, so 0 is the top and a larger y lies further
    // along the track.
    const float atTier5 = content->AnchoredPosition.y;
    EXPECT_GT(atTier5, 0) << "tier 5 is below the first rows";

    Korrin::UI::WindowManager::Existing()->CloseFocusedWindow({}, true);
    driver.StepSeconds(0.3);
    road->Tiers()[4]->SetFreeRewardState(RewardState::Claimed);
    road->Tiers()[4]->SetBonusRewardState(RewardState::Claimed);
    road->ValidateTiers();
    // The second case needs this: with anything left to claim, the window would scroll there and
    // not to the tier in progress.
    ASSERT_FALSE(road->AnyClaim());
    // The window keeps its list between openings. Back at the top, the offset read below can only
    // come from the new opening.
    content->AnchoredPosition = {0, 0};
    ASSERT_TRUE(Click(Named("Trophy roadButton")));
    EXPECT_GT(content->AnchoredPosition.y, atTier5) << "tier 6, in progress, lies further down";
}

// Follows one account through a whole game day and into the next: the free reward, an
// advertisement broken off, one watched to its end, the countdown and then day 2. The steps build
// on each other, so their order matters.
TEST_F(RewardTrackWindows, TheDailyLoginClaimsTodayAndCountsDownToTheNextDay)
{
    ASSERT_TRUE(StartMenu());
    auto login = Service<RewardSystems::DailyLogin>();
    ASSERT_TRUE(login->AnyClaim()) << "the first start counted day 1";
    // One hub widget with two faces, Claim and Countdown. Each later check reads both, so showing
    // the two at once would fail as well.
    auto* widget = Named("ClaimOrCountdown");
    ASSERT_TRUE(widget);
    // Before the first campaign race the hub keeps counting down.
    EXPECT_TRUE(widget->Find("Countdown")->ActiveInHierarchy());
    EXPECT_FALSE(widget->Find("Claim")->ActiveInHierarchy());

    // Moves the account past the early stage in which the hub offers no claim, though one is
    // waiting.
    Veteran();
    ASSERT_TRUE(Click(Named("Daily loginButton")));
    auto* window = Focused<UI::DailyLoginWindowPresenter>();
    ASSERT_TRUE(window);
    auto* panel = window->GetGameObject();
    ASSERT_TRUE(frames.SaveScreenshot("daily_login_window.png"));
    auto* day1 = Row(panel, 1);
    ASSERT_TRUE(day1);
    // The bonus slot is ad-locked on this track: its claim is the advertisement control.
    auto* bonus = login->Tiers()[0].get();
    // The advertisement lock isn't part of the reward state: the bonus counts as unlocked, and
    // only the choice of button shows that an advertisement comes first.
    EXPECT_EQ(bonus->BonusRewardState(), RewardState::Unlocked);
    EXPECT_FALSE(SlotPart(day1, "BonusSlot", "Unlocked/ClaimButton")->ActiveInHierarchy());
    EXPECT_TRUE(SlotPart(day1, "BonusSlot", "Unlocked/ClaimAdButton")->ActiveInHierarchy());

    const float coins = Held(Coins);
    ASSERT_TRUE(Click(SlotPart(day1, "FreeSlot", "Unlocked/ClaimButton")));
    ASSERT_TRUE(ConfirmClaim());
    EXPECT_EQ(Held(Coins), coins + 250);
    EXPECT_TRUE(SlotPart(day1, "FreeSlot", "Claimed")->ActiveInHierarchy());
    EXPECT_TRUE(login->AnyClaim()) << "the advertisement's bonus still waits";

    // An advertisement closed before its end claims nothing and says why.
    ASSERT_TRUE(driver.StepUntil([] {
        auto* ads = Korrin::Advertisement::AdsManager::Instance();
        return ads && ads->IsRewardedAdsReady();
    }, 600));
    ASSERT_TRUE(Click(SlotPart(day1, "BonusSlot", "Unlocked/ClaimAdButton")));
    ASSERT_TRUE(Focused<UI::HouseAdPresenter>());
    Testing::UiDriver(driver).Back();
    driver.StepSeconds(0.3);
    EXPECT_FALSE(Focused<UI::Claim::ClaimRewardsPresenter>());
    // Still unlocked and not used up, so the same button can be tried again below.
    EXPECT_EQ(bonus->BonusRewardState(), RewardState::Unlocked);
    EXPECT_TRUE(Testing::UiDriver::FindByLabel("The advertisement isn't ready. Try again later."));

    // Watched to its end, the house advertisement gives the bonus once it closes.
    ASSERT_TRUE(driver.StepUntil([] { return Korrin::Advertisement::AdsManager::Instance()->IsRewardedAdsReady(); }, 600));
    ASSERT_TRUE(Click(SlotPart(day1, "BonusSlot", "Unlocked/ClaimAdButton")));
    auto* ad = Focused<UI::HouseAdPresenter>();
    ASSERT_TRUE(ad);
    // Half a second beyond the advertisement's own show time, so it has surely run to its end
    // before it is closed.
    driver.StepSeconds(ad->_showSeconds + 0.5);
    EXPECT_EQ(bonus->BonusRewardState(), RewardState::Unlocked) << "nothing before the close";
    ASSERT_TRUE(Click(Named("CloseButton", ad->GetGameObject())));
    ASSERT_TRUE(ConfirmClaim());
    EXPECT_EQ(bonus->BonusRewardState(), RewardState::Claimed);
    EXPECT_TRUE(SlotPart(day1, "BonusSlot", "Claimed")->ActiveInHierarchy());
    ASSERT_TRUE(Click(Named("CloseButton", panel)));

    // Nothing left today: the hub counts down to the reset.
    EXPECT_FALSE(login->AnyClaim());
    EXPECT_TRUE(widget->Find("Countdown")->ActiveInHierarchy());
    EXPECT_FALSE(widget->Find("Claim")->ActiveInHierarchy());
    // The reset has to lie after the start of the test's clock, or moving to it below would not be
    // a step into the future.
    const auto reset = login->DayResetTime();
    EXPECT_GT(reset, Start());

    // The next game day unlocks day 2 and the hub offers the claim.
    driver.SetUtcNow(reset + Engine::TimeSpan::FromMinutes(1));
    driver.StepSeconds(2);
    EXPECT_EQ(login->Tiers()[1]->FreeRewardState(), RewardState::Unlocked);
    EXPECT_TRUE(widget->Find("Claim")->ActiveInHierarchy());
    EXPECT_FALSE(widget->Find("Countdown")->ActiveInHierarchy());
    ASSERT_TRUE(Click(Named("Daily loginButton")));
    auto* day2 = Row(Focused<UI::DailyLoginWindowPresenter>()->GetGameObject(), 2);
    ASSERT_TRUE(Click(SlotPart(day2, "FreeSlot", "Unlocked/ClaimButton")));
    ASSERT_TRUE(ConfirmClaim());
    // 250 from day 1 and 500 from day 2 make 750 above the first reading, so the bonus claimed in
    // between added no coins.
    EXPECT_EQ(Held(Coins), coins + 250 + 500);
    // The back key closes the window.
    Testing::UiDriver(driver).Back();
    driver.StepSeconds(0.3);
    EXPECT_FALSE(Focused<UI::DailyLoginWindowPresenter>());
}

// Hands three kinds of slot data to one real slot widget in turn: a pack with items, items only,
// and nothing. Each call also has to clear away what the one before it showed.
TEST_F(RewardTrackWindows, ASlotShowsItsFirstPackOnTheShopsCardElseItsItemsAsTiles)
{
    ASSERT_TRUE(StartMenu());
    Veteran();
    ASSERT_TRUE(Click(Named("Trophy roadButton")));
    auto* window = Focused<UI::TrophyRoadWindowPresenter>();
    ASSERT_TRUE(window);
    auto* row = Row(window->GetGameObject(), 1);
    ASSERT_TRUE(row);
    auto* slot = row->Find("Tier/FreeSlot")->GetComponent<UI::RewardSlotDataPresenter>();
    const auto& tiers = window->Track()->Tiers();
    const auto& packSlot = tiers[2]->Rewards().Free; // tier 3 gives a pack
    ASSERT_FALSE(packSlot.Packs.empty());
    // References into the track's own definitions. The test changes only copies of them, so the
    // game's rewards stay as they are.
    const auto& items = tiers[0]->Rewards().Free.Items;

    // A pack and items: only the pack, on the shop's card.
    RewardSystems::RewardSlotData both = packSlot;
    both.Items = items;
    // SetData takes a pointer, so the data is a named local that is still alive while the widget
    // is checked.
    slot->SetData(&both);
    EXPECT_TRUE(SlotPart(row, "FreeSlot", "Pack")->ActiveInHierarchy());
    EXPECT_EQ(SlotPart(row, "FreeSlot", "Pack/PackCard")->GetComponent<UI::Shop::CarPackPresenter>()->Data(), packSlot.Packs.front());
    EXPECT_FALSE(SlotPart(row, "FreeSlot", "Items")->ActiveInHierarchy());

    // Items only: one tile each with its icon and amount.
    RewardSystems::RewardSlotData two;
    // The first free item and the first bonus item of tier 1, in that order, so tile 0 shows the
    // 500 coins that tier 1 gives.
    two.Items = {items.front(), tiers[0]->Rewards().Bonus.Items.front()};
    slot->SetData(&two);
    EXPECT_FALSE(SlotPart(row, "FreeSlot", "Pack")->ActiveInHierarchy());
    ASSERT_TRUE(SlotPart(row, "FreeSlot", "Items")->ActiveInHierarchy());
    auto* list = SlotPart(row, "FreeSlot", "Items")->GetComponent<Korrin::RPG::UI::ItemListView>();
    ASSERT_EQ(list->RowCount(), 2u);
    auto* tile = list->RowAt(0)->GetGameObject();
    EXPECT_EQ(tile->Find("Item/Amount")->GetComponent<Engine::TextLabel>()->Text, "500");
    auto* icon = tile->Find("Item/Entity/Icon")->GetComponent<Engine::Image>();
    EXPECT_TRUE(icon->Enabled() && icon->Sprite);

    // Neither: an empty widget.
    RewardSystems::RewardSlotData none;
    slot->SetData(&none);
    EXPECT_FALSE(SlotPart(row, "FreeSlot", "Pack")->ActiveInHierarchy());
    EXPECT_FALSE(SlotPart(row, "FreeSlot", "Items")->ActiveInHierarchy());
}

namespace {

// The trophy road panel's view, as a screen would hold it.
class RecordingTrophyRoadView : public Korrin::Architecture::MVP::View, public UI::ITrophyRoadView {
public:
    void SetCurrentTierProgression(std::optional<RewardSystems::RewardSystemTierProgression> value) override
    {
        // Counts every call, even one that repeats the same value, so that silence after the
        // shutdown can be proved.
        ++progressions;
        progression = value;
    }
    void SetProgress(float c, float m) override
    {
        current = c;
        max = m;
    }
    void SetTiers(std::shared_ptr<TierList> value) override { tiers = std::move(value); }
    // There is no list to scroll here, so the request is dropped.
    void ScrollToTier(RewardSystems::RewardSystemTier*) override {}
    void SetAnyClaim(bool value) override { anyClaim = value; }

    int progressions = 0;
    std::optional<RewardSystems::RewardSystemTierProgression> progression;
    // Both start at -1, which can't be mistaken for a bar position the presenter sent.
    float current = -1, max = -1;
    std::shared_ptr<TierList> tiers;
    // Empty until the presenter reports, which keeps "never told" apart from a plain false.
    std::optional<bool> anyClaim;
};

} // namespace

TEST_F(RewardTrackWindows, TheTrophyRoadPanelFollowsThePointsAndTheClaims)
{
    ASSERT_TRUE(StartMenu());
    auto road = Service<RewardSystems::TrophyRoad>();
    auto* object = Engine::GameObject::Create("TrophyRoadPanel");
    // The view is added before the presenter, so it is already on the object when the presenter is
    // initialized.
    auto* view = object->AddComponent<RecordingTrophyRoadView>();
    auto* panel = object->AddComponent<UI::TrophyRoadPresenter>();
    // No window opens this panel, so the test starts and ends the presenter's work by hand.
    panel->InvokeInitialization(Korrin::Architecture::AppServiceLocator::Instance());
    ASSERT_TRUE(view->tiers);
    EXPECT_EQ(view->tiers->Items.size(), road->Tiers().size());
    EXPECT_EQ(view->anyClaim, std::optional(false));
    EXPECT_FLOAT_EQ(view->current, 0.5f) << "the first step starts half full";
    ASSERT_TRUE(view->progression);
    EXPECT_EQ(view->progression->TierNumber, 1);

    // No driver step follows, so the presenter has to pass the new points on within this call.
    Give(TrophyRoadPoint, 3); // tier 1 done, tier 2 half way
    EXPECT_EQ(view->anyClaim, std::optional(true));
    EXPECT_FLOAT_EQ(view->current, 1.5f);
    EXPECT_FLOAT_EQ(view->max, static_cast<float>(road->Tiers().size()));
    EXPECT_EQ(view->progression->TierNumber, 2);

    panel->InvokeDeinitialization();
    const int before = view->progressions;
    // The fourth point completes tier 2, a change that a presenter still listening would have to
    // report.
    Give(TrophyRoadPoint, 1);
    EXPECT_EQ(view->progressions, before) << "no longer following";
    // The test created this object, so it also removes it.
    Engine::Object::DestroyImmediate(object);
}
