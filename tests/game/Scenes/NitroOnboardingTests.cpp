#include <gtest/gtest.h>

#include "game/Races/RaceContent.h"
#include "game/Races/RaceSession.h"
#include "game/Scenes/RaceScenes.h"
#include "game/UI/Garage/UpgradesPresenter.h"
#include "game/UI/MainMenu/MainMenuScreenPresenter.h"
#include "game/UI/Onboarding/TutorialGate.h"
#include "tests/game/Scenes/GarageScreensSupport.h"

namespace {

using namespace DragRacing;
using Cars::UpgradeCategory;

constexpr std::int32_t Coins = 1;

// A player back from the first race with the one start car, no nitro and the first race's
// coins, who meets the menu again.
class NitroOnboarding : public Testing::GarageScreensFixture {
protected:
    bool ReturnToMenu(float coins)
    {
        Veteran({1});
        auto* attributes = App<Korrin::RPG::AccountActor>()->GetComponentFromLocator<Korrin::RPG::RPGAttributesComponent>();
        attributes->GetAttributeByEntityID(Onboarding::TournamentCounterID)->SetBaseValue(0);
        attributes->RecalculateAttribute(Onboarding::TournamentCounterID);
        SetAmount(Coins, coins);
        runtime.LoadScene(Scenes::MenuScene);
        const bool shown = driver.StepUntil([&] {
            auto* hub = runtime.FindObjectOfType<UI::MainMenuScreenPresenter>(true);
            return hub && hub->IsShowed();
        }, 900);
        driver.StepSeconds(0.5);
        return shown;
    }
    static std::int32_t NitroLevel()
    {
        return App<Services::GarageService>()->GetUpgradeLevelData(UpgradeCategory::Nitro).Level;
    }
    static bool GateOn()
    {
        auto* gate = UI::TutorialGate::Instance()->_raycastGate.Get();
        return gate && gate->GateEnabled();
    }
    static Engine::GameObject* Price() { return Testing::UiDriver::Find("UpgradesWindow/Detail/Footer/PriceButton1"); }
};

} // namespace

// The menu opens the upgrades window on the nitro section and points at its first price; once
// bought, at the way out, then at the race button, which starts the first tournament race.
TEST_F(NitroOnboarding, AnOnlyCarWithoutNitroIsLedThroughItsFirstNitroStepIntoTheNextRace)
{
    ASSERT_TRUE(started);
    ASSERT_TRUE(ReturnToMenu(500));
    auto* upgrades = runtime.FindObjectOfType<UI::UpgradesPresenter>(true);
    ASSERT_TRUE(upgrades && Focused<UI::UpgradesPresenter>());
    ASSERT_EQ(upgrades->SelectedCategory(), UpgradeCategory::Nitro);
    ASSERT_TRUE(GateOn());
    ASSERT_TRUE(frames.SaveScreenshot("nitro_onboarding.png"));

    // Only the price takes a press: the close button is shaded.
    EXPECT_FALSE(Click(Testing::UiDriver::Find("UpgradesWindow/CloseButton")));
    EXPECT_TRUE(Focused<UI::UpgradesPresenter>());
    ASSERT_TRUE(Click(Price()));
    EXPECT_EQ(NitroLevel(), 1);
    EXPECT_EQ(Amount(Coins), 50.0f);

    // Then the way out, then the race button.
    ASSERT_TRUE(Click(Testing::UiDriver::Find("UpgradesWindow/CloseButton")));
    ASSERT_TRUE(Focused<UI::MainMenuScreenPresenter>());
    EXPECT_TRUE(GateOn());
    EXPECT_FALSE(Click(Testing::UiDriver::Find("QuickRaceButton")));
    ASSERT_TRUE(Click(Testing::UiDriver::Find("RaceButton")));
    EXPECT_FALSE(GateOn());
    ASSERT_TRUE(driver.StepUntil([] { return Scenes::RaceSceneLoaded(); }, 600));
    auto session = App<Races::RaceSession>();
    ASSERT_TRUE(session && session->RaceData);
    EXPECT_EQ(session->RaceData, App<Races::RaceContent>()->FirstTournamentRace);
}

// The back key on the upgrades window ends the tutorial: the shade is gone and the hub works.
TEST_F(NitroOnboarding, TheBackKeyTakesTheShadeDownWithTheWindow)
{
    ASSERT_TRUE(started);
    ASSERT_TRUE(ReturnToMenu(500));
    ASSERT_TRUE(GateOn());
    ui.Back();
    driver.StepSeconds(0.3);
    ASSERT_TRUE(Focused<UI::MainMenuScreenPresenter>());
    EXPECT_FALSE(GateOn());
    EXPECT_EQ(NitroLevel(), 0);
    ASSERT_TRUE(Click(Testing::UiDriver::Find("RaceButton")));
    EXPECT_TRUE(driver.StepUntil([] { return Scenes::RaceSceneLoaded(); }, 600));
}

// A player who can't pay for the first nitro step meets the hub as it is.
TEST_F(NitroOnboarding, APlayerShortOfTheNitroPriceMeetsThePlainHub)
{
    ASSERT_TRUE(started);
    ASSERT_TRUE(ReturnToMenu(449));
    EXPECT_TRUE(Focused<UI::MainMenuScreenPresenter>());
    EXPECT_FALSE(GateOn());
}
