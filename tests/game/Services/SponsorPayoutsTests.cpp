/*
 * Follows a sponsor payout from the offer to the paid reward. A start-up task registers the
 * service, the panel's presenter decides whether an offer shows, a click on the claim button opens
 * the rewards window, and confirming that window counts the claim, adds the coins, saves and
 * raises OnClaimed. The number of used claims lives in an attribute, which the tests set by hand
 * and the daily login sets back to zero. The fixture activates the task before it builds the
 * panel, because the panel is initialized from the locator that holds the service.
 */
#include <gtest/gtest.h>

#include "framework/Architecture/AppServiceLocator.h"
#include "framework/RPG/RPGAttribute.h"
#include "framework/Saves/SaveSystem.h"
#include "game/Core/AttributeID.h"
#include "game/Races/Onboarding.h"
#include "game/Races/RaceSession.h"
#include "game/RewardSystems/DailyLogin.h"
#include "game/Scenes/SponsorPayoutsUi.h"
#include "game/Services/SponsorPayoutsService.h"
#include "game/Tasks/InitializeSponsorPayoutsService.h"
#include "game/UI/SponsorPayoutsPresenter.h"
#include "game/UI/SponsorPayoutsView.h"
#include "tests/game/RewardSystems/ResetClock.h"
#include "tests/game/Services/EconomyWorld.h"

namespace {

using namespace DragRacing;
using Korrin::Architecture::AppServiceLocator;
using Korrin::Architecture::ServiceLocatorScope;
using Services::SponsorPayoutsService;

// Counts save passes without storing anything, so a test can compare the number before and after
// an action.
class CountingSaveable final : public Korrin::Saves::ISaveable {
public:
    bool Save(bool) override
    {
        ++saves;
        return true;
    }
    int saves = 0;
};

// The sponsor payouts as the Loader starts them (coins, the common rarity), a tier-D car in
// the garage and the panel on the canvas.
class SponsorPayoutsTest : public Testing::EconomyWorld {
protected:
    SponsorPayoutsTest()
    {
        Engine::GameObject::Create("SaveSystem")->AddComponent<Korrin::Saves::SaveSystem>();
        Korrin::Saves::SaveSystem::Register(&saveable);
        auto* task = Engine::GameObject::Create("InitializeSponsorPayoutsService")->AddComponent<Services::InitializeSponsorPayoutsService>();
        // Both ids have to be in place before Activate, which builds the service from them; they
        // come back as the item and rarity of each reward.
        task->_coins = 1;
        task->_rarity = 2;
        task->Activate();
        service = AppServiceLocator::Instance().Get<SponsorPayoutsService>(ServiceLocatorScope::Application);
        service->OnClaimed.Subscribe([this] { ++claimed; });
        // The payout depends on the selected car, so one is chosen before the panel exists.
        Drive(1);
        panel = Scenes::BuildSponsorPayoutsPanel(*canvasObject);
        panel->InvokeInitialization(AppServiceLocator::Instance());
        view = panel->GetGameObject()->GetComponent<UI::SponsorPayoutsView>();
    }
    // This body runs before the members are destroyed, so the save system lets go of saveable
    // while the object still exists.
    ~SponsorPayoutsTest() override { Korrin::Saves::SaveSystem::UnregisterAll(); }

    // Puts a new car in the garage and selects it; cars from earlier calls are not removed here,
    // only the selection moves on.
    void Drive(int carId)
    {
        auto car = carsService->CreareCarData(carId);
        garage->AddCar(car);
        garage->SelectCar(car);
    }
    void SetUsed(float claims)
    {
        auto* counter = attributes->GetAttributeByEntityID(SponsorPayoutsService::CounterSponsorPayoutsClaims);
        counter->SetBaseValue(claims);
        // Used() reads the current value, not the base value, so the attribute is recalculated
        // after the base changes.
        attributes->RecalculateAttribute(counter);
    }
    float Used() const { return attributes->GetCurrentValue(SponsorPayoutsService::CounterSponsorPayoutsClaims); }
    bool Shown() const { return panel->IsShowed() && panel->GetGameObject()->ActiveSelf(); }
    std::string Counters() const { return view->_counters->Text; }
    // An empty reward slot gives -1, which no payout can equal, so it is not mistaken for an
    // amount of 0.
    float ShownAmount() const { return view->_reward->Item() ? view->_reward->Item()->Amount() : -1; }
    // Clicks the centre of the button's rectangle instead of calling the presenter, so the input
    // path is tested too; the Step runs a frame before the caller looks at the result.
    void ClickClaim()
    {
        auto rect = panel->GetGameObject()->Find("ClaimButton")->GetComponent<Engine::RectTransform>()->WorldRect();
        Click(rect.Center().x, rect.Center().y);
        Step();
    }

    CountingSaveable saveable;
    std::shared_ptr<SponsorPayoutsService> service;
    UI::SponsorPayoutsPresenter* panel = nullptr;
    UI::SponsorPayoutsView* view = nullptr;
    int claimed = 0;
};

TEST_F(SponsorPayoutsTest, ThePayoutGrowsWithTheSelectedCarsTier)
{
    EXPECT_FALSE(panel->GetGameObject()->ActiveSelf()) << "hidden until a win offers it";
    // Pico D, Vento C, Strada B, Falco A, Aurex S, Zenit X.
    for (int car = 1; car <= 6; ++car) {
        SCOPED_TRACE(car);
        Drive(car);
        const auto reward = service->GetReward();
        // The car ids rise with the tiers, so car 1 pays 2500 and car 6 pays 15000.
        EXPECT_EQ(reward.Amount, 2500.0f * car);
        EXPECT_EQ(reward.ItemEntity, coins);
        EXPECT_EQ(reward.Rarity, items->GetRarityByEntityID(2));
        EXPECT_EQ(reward.Level, 0);
        // From the second pass on the panel is already showing, so TryShow has to refresh the
        // amount even then.
        panel->TryShow();
        EXPECT_TRUE(Shown());
        EXPECT_EQ(ShownAmount(), 2500.0f * car) << "the amount of the car selected at this result";
    }
}

TEST_F(SponsorPayoutsTest, TheFifthClaimOfADayIsTheLastUntilTheDailyReset)
{
    // Four of five claims used leaves exactly one, so a single confirmation reaches the limit.
    SetUsed(4);
    panel->TryShow();
    ASSERT_TRUE(Shown());
    EXPECT_EQ(Counters(), "4/5");
    EXPECT_FALSE(view->_ads->ActiveSelf());

    ClickClaim();
    EXPECT_TRUE(IsOpen(rewardsWindow));
    EXPECT_EQ(Used(), 4) << "counted on confirm only";
    EXPECT_EQ(claimed, 0);
    ClickClaim(); // a second tap while the window is open counts nothing more
    // Read after both taps, so any growth in the count comes from the confirmation.
    const int saves = saveable.saves;
    Confirm(rewardsWindow);
    EXPECT_EQ(Used(), 5);
    EXPECT_EQ(claimed, 1);
    // One payout for the tier-D car, although the button was tapped twice.
    EXPECT_EQ(Held(coins), 2500);
    EXPECT_GT(saveable.saves, saves);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(Counters(), "5/5");
    EXPECT_FALSE(IsOpen(rewardsWindow));

    panel->TryShow();
    EXPECT_FALSE(Shown());
    // Called directly because the hidden panel offers no button to click; the limit has to hold
    // here as well as in TryShow.
    panel->TryClaim();
    EXPECT_FALSE(IsOpen(rewardsWindow));
    EXPECT_EQ(claimed, 1);

    // The next game day's login sets the counter back.
    auto track = std::make_shared<RewardSystems::RewardSystemData>();
    for (const auto& attribute : rpg->Attributes)
        if (attribute->ID() == Korrin::RPG::Generated::AttributeID::Day) track->PointAttributeEntity = attribute;
    // Constructing the login is enough to start the new day: nothing is called on it before the
    // counter reads 0/5.
    RewardSystems::DailyLogin login(track, nullptr, actor, std::make_shared<Testing::ResetClock>());
    panel->TryShow();
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Counters(), "0/5");
}

TEST_F(SponsorPayoutsTest, AClaimWindowGoneWithoutItsConfirmationHoldsUpNoLaterClaim)
{
    SetUsed(0);
    panel->TryShow();
    ClickClaim();
    ASSERT_TRUE(IsOpen(rewardsWindow));
    // Closes the window without confirming it. A claim still held as pending after this would
    // block the second click below.
    manager->CloseFocusedWindow(nullptr, true); // the scene changes under it
    Step();
    ASSERT_FALSE(IsOpen(rewardsWindow));
    EXPECT_EQ(Used(), 0);

    panel->TryShow();
    ClickClaim();
    ASSERT_TRUE(IsOpen(rewardsWindow));
    Confirm(rewardsWindow);
    EXPECT_EQ(Used(), 1);
    EXPECT_EQ(claimed, 1);
    // The abandoned claim pays nothing, not even late: 2500 coins are held, not 5000.
    EXPECT_EQ(Held(coins), 2500);
}

TEST_F(SponsorPayoutsTest, TheOnboardingsFirstRaceNeverOffersAPayout)
{
    auto firstRace = std::make_shared<Races::RaceData>();
    Engine::GameObject::Create("Onboarding")->AddComponent<Onboarding>()->_firstRace = firstRace;
    auto session = std::make_shared<Races::RaceSession>();
    // The session runs the same race object that the onboarding names as its first, and that
    // withholds the offer.
    session->RaceData = firstRace;
    AppServiceLocator::Instance().Register(session, ServiceLocatorScope::Application);
    panel->TryShow();
    EXPECT_FALSE(Shown());

    // A different race object in the same registered session brings the offer back, so the check
    // is made afresh at each TryShow.
    session->RaceData = std::make_shared<Races::RaceData>();
    panel->TryShow();
    EXPECT_TRUE(Shown());
}

TEST_F(SponsorPayoutsTest, TheStartUpTaskReplacesTheService)
{
    auto* task = Engine::GameObject::Create("Again")->AddComponent<Services::InitializeSponsorPayoutsService>();
    task->_coins = 1;
    task->Activate();
    auto replaced = AppServiceLocator::Instance().Get<SponsorPayoutsService>(ServiceLocatorScope::Application);
    ASSERT_NE(replaced, nullptr);
    // The locator now hands out a new instance, while a pointer fetched earlier, such as the
    // fixture's, still refers to the old one.
    EXPECT_NE(replaced, service);

    auto* broken = Engine::GameObject::Create("Broken")->AddComponent<Services::InitializeSponsorPayoutsService>();
    // No coin item is found under this id, so the task has to give up before it registers
    // anything.
    broken->_coins = 999;
    broken->Activate();
    EXPECT_EQ(AppServiceLocator::Instance().Get<SponsorPayoutsService>(ServiceLocatorScope::Application), replaced)
        << "without a coin item nothing is replaced";
    EXPECT_TRUE(Logs().Contains(Engine::LogLevel::Error, "[InitializeSponsorPayoutsService] The coin item"));
}

} // namespace
