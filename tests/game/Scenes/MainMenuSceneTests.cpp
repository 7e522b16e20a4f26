/*
 * Plays the game from an empty data folder to the main menu, then through race selection and the
 * campaign window into a race. The fixture does the whole start-up in its constructor and keeps
 * the outcome in flags for the test to check. Clicks are sent as pointer events at a position on
 * the screen, so they pass through the same raycasts as a player's touch. Progress that would take
 * several races is written straight into the garage and the account.
 */
#include <filesystem>
#include <string>

#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/core/MainLoop.h"
#include "engine/core/TestDriver.h"
#include "engine/render/FrameRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/input/UiInput.h"
#include "engine/ui/Button.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "framework/RPG/AccountActor.h"
#include "framework/RPG/RPGAttributesComponent.h"
#include "framework/RPG/RPGGameDatabase.h"
#include "framework/RPG/RPGTagsComponent.h"
#include "framework/UI/WindowManager.h"
#include "game/Cars/CarsService.h"
#include "game/Cars/GarageService.h"
#include "game/Core/TagID.h"
#include "game/Races/Onboarding.h"
#include "game/Races/RaceSession.h"
#include "game/Scenes/GameScenes.h"
#include "game/Scenes/RaceScenes.h"
#include "game/Scenes/SceneNames.h"
#include "game/UI/Onboarding/TutorialGate.h"
#include "game/UI/Races/RaceCategoryPresenter.h"
#include "game/UI/Races/SelectRacePresenter.h"
#include "tests/game/Scenes/MenuStart.h"

namespace {

using namespace DragRacing;
using Korrin::Architecture::AppServiceLocator;
using Korrin::Architecture::ServiceLocatorScope;

// The game from a fresh data folder into the menu, played by clicks on what is drawn.
class MainMenuScene : public ::testing::Test {
protected:
    // The process id keeps test processes that run side by side out of each other's folder. Ids
    // are reused, so a folder left by an earlier run is removed first.
    MainMenuScene() : data(std::filesystem::temp_directory_path() / ("zorvane-menu-" + std::to_string(::getpid()))), driver(runtime), frames(runtime)
    {
        std::filesystem::remove_all(data);
        std::filesystem::create_directories(data);
        runtime.PersistentDataPath = data.string();
        Scenes::RegisterGameScenes(runtime);
        runtime.LoadScene(Scenes::LoaderScene);
        // A fatal assert cannot be used in a constructor, so the result is stored and the test
        // asserts it as its first step.
        started = Testing::StepUntilMenu(runtime, driver, 900, &sawFirstCar);
        driver.StepSeconds(0.5);
    }
    ~MainMenuScene() override
    {
        // Shut down while the folder still exists, so that anything written on the way out is
        // deleted with it. The members themselves are destroyed only after this body.
        Engine::MainLoop::Shutdown(runtime);
        std::filesystem::remove_all(data);
    }

    Engine::GameObject* Named(const std::string& name) const
    {
        for (auto* canvas : runtime.FindObjectsOfType<Engine::Canvas>())
            if (auto* found = Testing::FindNamed(canvas->GetGameObject(), name)) return found;
        return nullptr;
    }
    void Click(Engine::GameObject* object)
    {
        // A failed assert returns from Click alone and the test carries on, so callers check the
        // effect of the click themselves.
        ASSERT_TRUE(object && object->ActiveInHierarchy());
        Engine::Canvas::ForceUpdateCanvases();
        // Only the position is taken from the object. If a gate or another window covers that
        // point, the press goes there instead, which is what the blocked CloseButton click in the
        // test relies on. The layout is brought up to date first, or the centre could be that of
        // an old rectangle.
        const auto at = object->GetComponent<Engine::RectTransform>()->WorldRect().Center();
        auto& input = Engine::UiInput::Current();
        input.Clear();
        input.Pointers = {{Engine::PointerEventType::Down, -1, at, {}}, {Engine::PointerEventType::Up, -1, at, {}}};
        driver.Step();
        // Down and up were both handled in the one step above; left in place, they would be there
        // again for the following frames.
        input.Clear();
        driver.StepSeconds(0.3);
    }
    // A player past the first race with a tier-D car, who has won the first tournament race.
    void Veteran()
    {
        auto& locator = AppServiceLocator::Instance();
        auto garage = locator.Get<Services::GarageService>(ServiceLocatorScope::Application);
        auto cars = locator.Get<Cars::CarsService>(ServiceLocatorScope::Application);
        garage->AddCar(cars->CreareCarData(1));
        // The car just added is the last one in the list, so this selects it whatever the garage
        // held before.
        garage->SelectCar(garage->Cars().back());
        auto account = locator.Get<Korrin::RPG::AccountActor>(ServiceLocatorScope::Application);
        auto rpg = locator.Get<Korrin::RPG::RPGGameDatabase>(ServiceLocatorScope::Application);
        account->GetComponentFromLocator<Korrin::RPG::RPGTagsComponent>()->AddTag(
            rpg->GetTagByEntityID(Korrin::RPG::Generated::TagID::Tutorial_FirstRaceDone));
        auto* attributes = account->GetComponentFromLocator<Korrin::RPG::RPGAttributesComponent>();
        attributes->GetAttributeByEntityID(Onboarding::TournamentCounterID)->SetBaseValue(1);
        // Comes after the new base value is set, so that the attribute's current value is worked
        // out from 1 and not from the old base.
        attributes->RecalculateAttribute(Onboarding::TournamentCounterID);
    }
    template <class T>
    bool Focused() const
    {
        auto* manager = Korrin::UI::WindowManager::Existing();
        return manager && dynamic_cast<T*>(manager->FocusedWindow());
    }

    // Members are built in this order: the runtime has to exist before the driver and the frame
    // renderer, which both take it, and it is destroyed after them.
    std::filesystem::path data;
    Engine::Runtime runtime;
    Engine::TestDriver driver;
    Engine::FrameRenderer frames;
    bool started = false;
    bool sawFirstCar = false;
};

} // namespace

TEST_F(MainMenuScene, FromTheHubThroughRaceSelectionIntoARace)
{
    ASSERT_TRUE(started);
    EXPECT_TRUE(sawFirstCar);  // a new player is asked for a first car before anything else
    ASSERT_TRUE(frames.SaveScreenshot("main_menu.png"));
    // A new player without a car: the hub waits for the first car; every window it opens is built.
    EXPECT_FALSE(AppServiceLocator::Instance().Get<Races::RaceSession>(ServiceLocatorScope::Application));
    auto* collectionButton = Named("CollectionButton");
    ASSERT_TRUE(collectionButton);
    EXPECT_TRUE(collectionButton->GetComponent<Engine::Button>()->IsInteractable());
    EXPECT_TRUE(Named("SettingsButton") && Named("SettingsButton")->ActiveInHierarchy());
    EXPECT_TRUE(Named("ProfileBadge") && Named("ProfileBadge")->ActiveInHierarchy());

    // Called only now because the checks above need a player without a car. The tournament win
    // matters for the next click: until that race is done, the hub's race button starts it
    // directly and does not open race selection.
    Veteran();
    Click(Named("RaceButton"));
    ASSERT_TRUE(Focused<UI::SelectRacePresenter>());
    driver.StepSeconds(0.3);
    ASSERT_TRUE(frames.SaveScreenshot("race_selection.png"));
    // Before the first campaign race the tutorial points at the campaign card: nothing else takes a touch.
    auto* gate = UI::TutorialGate::Instance()->_raycastGate.Get();
    ASSERT_TRUE(gate && gate->GateEnabled());
    // The press is sent to the middle of the close button, but the gate is on, so the selection
    // window must still have the focus afterwards.
    Click(Named("CloseButton"));
    ASSERT_TRUE(Focused<UI::SelectRacePresenter>());

    Click(Named("SectionCard")); // the campaign comes first
    ASSERT_TRUE(Focused<UI::CampaignPresenter>());
    EXPECT_FALSE(gate->GateEnabled());
    ASSERT_TRUE(frames.SaveScreenshot("race_campaign.png"));

    // The back key goes back to the selection; the race button starts the race.
    auto* campaign = dynamic_cast<UI::CampaignPresenter*>(Korrin::UI::WindowManager::Existing()->FocusedWindow());
    // Searched from the campaign window down, because the hub has a RaceButton too and Named
    // returns the first match it meets.
    auto* raceButton = campaign->GetGameObject()->Find("Ready/RaceButton");
    Click(raceButton);
    ASSERT_TRUE(driver.StepUntil([&] { return Scenes::RaceSceneLoaded(); }, 300));
    auto session = AppServiceLocator::Instance().Get<Races::RaceSession>(ServiceLocatorScope::Application);
    ASSERT_TRUE(session && session->RaceData);
    // The name shows that the campaign card led to the campaign's own first race, and not to the
    // tournament.
    EXPECT_EQ(session->RaceData->Name, "Race_Campaign_D_1");
}
