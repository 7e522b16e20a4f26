/*
 * Runs the main menu's entry against fake services: deep links that open a profile, the start of
 * the first race, the campaign tutorial, the player's own profile and quick races. A typical test
 * sets the player's progress, calls Enter() to create and open a handler, then delivers links or
 * opens windows and steps frames until the result shows. What the handler remembers about links is
 * static, so it outlives a single handler and later visits in a test see it. Progress and launch
 * link have to be in place before Enter() when the entry itself is being checked.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/platform/LocalDeepLinks.h"
#include "engine/platform/PlatformServices.h"
#include "framework/Core/LoadScene.h"
#include "framework/Tasks/BaseTask.h"
#include "game/Core/TagID.h"
#include "game/Races/Onboarding.h"
#include "game/Races/RaceSession.h"
#include "game/Scenes/ProfileUi.h"
#include "game/UI/MainMenu/InitializeMainMenu.h"
#include "game/UI/MainMenu/MainMenuScreenHandler.h"
#include "game/UI/MainMenu/MainMenuScreenPresenter.h"
#include "game/UI/MainMenu/MainMenuScreenView.h"
#include "game/UI/MainMenu/OpenLocalUserProfileWindow.h"
#include "game/UI/MessageInfoPresenter.h"
#include "game/UI/Races/SelectRacePresenter.h"
#include "game/UI/Races/SelectRaceView.h"
#include "game/UI/UserProfileWindowPresenter.h"
#include "game/Users/IUsersService.h"
#include "game/Users/UserProfile.h"
#include "tests/game/Services/EconomyWorld.h"

using namespace DragRacing;
using Korrin::Architecture::AppServiceLocator;
using Korrin::Architecture::ServiceLocatorScope;
using Korrin::RPG::Generated::TagID;

namespace {

constexpr const char* Link42 = "zorvane://drivercard?userid=42";
constexpr const char* Link43 = "zorvane://drivercard?userid=43";

class CountingTask final : public Korrin::Tasks::BaseTask {
public:
    // The task finishes inside its activation, so each run is counted and done before the call
    // returns.
    void Activate() override
    {
        BaseTask::Activate();
        ++runs;
        Done(true);
    }
    int runs = 0;
};

class CountingLoad final : public Korrin::Core::LoadScene {
public:
    // The base is not called, so no scene is loaded and the test can go on in the same world.
    void Load() override { ++loads; }
    int loads = 0;
};

// The local profile as the users service holds it; profile loads never answer.
class LocalUsers final : public Users::IUsersService {
public:
    explicit LocalUsers(std::uint64_t id) : local(std::make_shared<Users::UserProfile>(id, "Racer", nullptr, 1)) {}
    Engine::Event<const std::shared_ptr<Users::UserProfile>&>& LocalProfileChanged() override { return changed; }
    Engine::Event<>& FriendListChanged() override { return friendsChanged; }
    bool IsInitialized() const override { return true; }
    std::shared_ptr<Users::UserProfile> LocalProfile() const override { return local; }
    const FriendIds& FriendList() const override { return friends; }
    Engine::Async<void> InitializeAsync(std::stop_token) override { co_return; }
    Engine::Async<std::shared_ptr<Users::UserProfile>> RefreshLocalProfileAsync(std::stop_token) override { co_return local; }
    // Profile requests end at once without a profile, so the tests check which id was requested
    // and not what the window shows.
    Engine::Async<std::shared_ptr<Users::UserProfile>> GetProfileAsync(std::uint64_t, std::stop_token) override { co_return nullptr; }
    Engine::Async<bool> TrySetNicknameAsync(std::string, std::stop_token) override { co_return false; }
    Engine::Async<bool> TrySetAvatarAsync(std::shared_ptr<Users::UserAvatar>, std::stop_token) override { co_return false; }
    Engine::Async<bool> TryUpdateCustomDataAsync(std::stop_token) override
    {
        // Publishing is counted because entering the menu may or may not do it, depending on
        // whether the first race starts.
        ++publishes;
        co_return true;
    }
    bool IsFriend(std::uint64_t) const override { return false; }
    bool TryAddFriend(std::uint64_t) override { return false; }
    bool TryRemoveFriend(std::uint64_t) override { return false; }
    Engine::Async<bool> TryUpdatePersonalBestAsync(Users::RaceLength, float) override { co_return true; }

    std::shared_ptr<Users::UserProfile> local;
    FriendIds friends;
    Engine::Event<const std::shared_ptr<Users::UserProfile>&> changed;
    Engine::Event<> friendsChanged;
    int publishes = 0;
};

// The menu's window layer with the profile and message windows, the onboarding over the
// shipped tags and the desktop's deep links.
class MainMenu : public Testing::EconomyWorld {
protected:
    MainMenu()
    {
        auto& locator = AppServiceLocator::Instance();
        locator.Register<Korrin::UI::WindowManager>(manager, ServiceLocatorScope::Scene);
        users = std::make_shared<LocalUsers>(7);
        locator.Register<Users::IUsersService>(users, ServiceLocatorScope::Application);
        links = std::make_shared<Engine::LocalDeepLinks>();
        Engine::PlatformServices::Current().SetDeepLinks(links);
        Scenes::BuildProfileUi(*canvasObject, *pool, rpg.get(), false);
        auto* selectObject = Engine::GameObject::Create("SelectRaceWindow", pool);
        selectObject->AddComponent<Engine::RectTransform>();
        selectObject->AddComponent<UI::SelectRaceView>();
        selectRace = selectObject->AddComponent<UI::SelectRacePresenter>();
        // Inactive windows are included, and the parent check limits the call to presenters
        // directly under the pool, leaving nested ones alone.
        for (auto* presenter : pool->GetComponentsInChildren<Korrin::Architecture::MVP::Presenter>(true))
            if (presenter->GetGameObject()->Parent() == pool) presenter->InvokeInitialization(locator);
        profile = pool->GetComponentInChildren<UI::UserProfileWindowPresenter>(true);
        message = pool->GetComponentInChildren<UI::MessageInfoPresenter>(true);
        onboarding = Onboarding::Instance();
        onboarding->_firstRaceDoneTag = rpg->GetTagByEntityID(TagID::Tutorial_FirstRaceDone);
        onboarding->_coins = coins;
        onboarding->_firstRace = std::make_shared<Races::RaceData>();
        onboarding->_firstRace->ID = 100;
        // The counting loader takes the place of the game scene, so starting a race shows up as a
        // number.
        loader = Engine::GameObject::Create("LoadGame")->AddComponent<CountingLoad>();
        onboarding->_loadGameScene = loader;
        Step();
    }

    // The menu's entry as a new menu visit runs it.
    UI::MainMenuScreenHandler* Enter()
    {
        // A new handler and a new tutorial task for each visit; campaignTutorial then points to
        // the latest task, so its runs count from that visit. An earlier handler is not removed
        // here; tests that need it gone destroy it themselves.
        auto* handler = Engine::GameObject::Create("MainMenuScreenHandler")->AddComponent<UI::MainMenuScreenHandler>();
        campaignTutorial = Engine::GameObject::Create("StartCampaignRace")->AddComponent<CountingTask>();
        handler->_startCampaignRace = campaignTutorial;
        handler->Open();
        Step();
        return handler;
    }
    void FinishFirstRace() { tags->AddTag(onboarding->_firstRaceDoneTag); }
    void OwnCar()
    {
        garage->AddCar(carsService->CreareCarData(1));
        garage->SelectCar(garage->Cars().back());
    }
    bool ProfileOpen() const { return manager->IsOpened(profile); }
    void CloseAll()
    {
        // Closing may take some frames, so the loop steps after each close and goes on until no
        // window has focus.
        while (manager->FocusedWindow()) {
            manager->CloseFocusedWindow({}, false);
            Step(30);
        }
    }
    // Steps on the unscaled clock, the one the handler's processing time is compared with in these
    // tests.
    void StepUntilUnscaled(double t)
    {
        while (Engine::Time::UnscaledTime() < t) Step();
    }

    std::shared_ptr<LocalUsers> users;
    std::shared_ptr<Engine::LocalDeepLinks> links;
    UI::SelectRacePresenter* selectRace = nullptr;
    UI::UserProfileWindowPresenter* profile = nullptr;
    UI::MessageInfoPresenter* message = nullptr;
    Onboarding* onboarding = nullptr;
    CountingLoad* loader = nullptr;
    CountingTask* campaignTutorial = nullptr;
};

} // namespace

TEST_F(MainMenu, ALinkTwiceWithinTwoSecondsOpensTheProfileOnce)
{
    FinishFirstRace();
    Enter();
    links->Deliver(Link42);
    Step();
    ASSERT_TRUE(ProfileOpen());
    EXPECT_EQ(profile->LastRequestedUserId(), 42u);
    const float taken = UI::MainMenuScreenHandler::State().s_lastProcessedAt;
    CloseAll();

    // Up to two seconds later (inclusive) the same link is a duplicate.
    StepUntilUnscaled(taken + 1.9);
    links->Deliver(Link42);
    Step();
    EXPECT_FALSE(ProfileOpen());
    // A rejected duplicate does not renew the time, so repeated deliveries cannot stretch the
    // window beyond two seconds from the handled one.
    EXPECT_FLOAT_EQ(UI::MainMenuScreenHandler::State().s_lastProcessedAt, taken);
    // Another link is always handled, and an open profile window is reloaded with it.
    links->Deliver(Link43);
    Step();
    ASSERT_TRUE(ProfileOpen());
    EXPECT_EQ(profile->LastRequestedUserId(), 43u);
    // Link43 is now the last handled link, so Link42 counts as a different one and is handled
    // without waiting.
    links->Deliver(Link42);
    Step();
    EXPECT_EQ(profile->LastRequestedUserId(), 42u);
    EXPECT_EQ(manager->Stack().size(), 1u); // still one profile window
    CloseAll();

    // Past the window the same link opens it again.
    const float second = UI::MainMenuScreenHandler::State().s_lastProcessedAt;
    StepUntilUnscaled(second + 2.05);
    links->Deliver(Link42);
    Step();
    EXPECT_TRUE(ProfileOpen());
}

TEST_F(MainMenu, AnUnreadableLinkIsWarnedAboutOnceWithinTheWindow)
{
    FinishFirstRace();
    Enter();
    // Three deliveries, one warning: the repeat falls within the window and the blank link is
    // dropped without a word.
    links->Deliver("zorvane://elsewhere?x=1");
    links->Deliver("zorvane://elsewhere?x=1");
    links->Deliver("   ");
    Step();
    EXPECT_FALSE(ProfileOpen());
    EXPECT_EQ(Logs().Count(Engine::LogLevel::Warning), 1u);
    EXPECT_TRUE(Logs().Contains(Engine::LogLevel::Warning, "[MainMenuDeepLink] Unsupported profile deep link ignored. url=zorvane://elsewhere?x=1"));
}

TEST_F(MainMenu, ALinkDuringTheOnboardingIsIgnoredUnrecordedAndTakenLater)
{
    Enter(); // no car, first race not run
    links->Deliver(Link42);
    Step();
    EXPECT_FALSE(ProfileOpen());
    // Nothing may be recorded here, otherwise the same link delivered right after the first race
    // would be dropped as a duplicate.
    EXPECT_TRUE(UI::MainMenuScreenHandler::State().s_lastProcessedUrl.empty());
    FinishFirstRace();
    links->Deliver(Link42);
    Step();
    EXPECT_TRUE(ProfileOpen());
}

TEST_F(MainMenu, ALaunchLinkMetDuringTheOnboardingIsHandledOnceItEnds)
{
    // Set before the first entry, which is when the launch link is met; owning a car makes that
    // entry start the race instead of opening the profile.
    links->SetLaunchUrl(Link42);
    OwnCar();
    auto* first = Enter(); // the first race starts instead
    EXPECT_EQ(loader->loads, 1);
    EXPECT_FALSE(ProfileOpen());
    // The handler goes as it would with its scene, so the second entry has no older listener
    // beside it.
    Engine::Object::DestroyImmediate(first->GetGameObject());

    // Back in the menu after the first race: the kept launch link opens the profile.
    FinishFirstRace();
    auto* second = Enter();
    ASSERT_TRUE(ProfileOpen());
    EXPECT_EQ(profile->LastRequestedUserId(), 42u);
    CloseAll();
    Engine::Object::DestroyImmediate(second->GetGameObject());

    // Looked at once per process: a later menu visit opens nothing.
    StepUntilUnscaled(Engine::Time::UnscaledTime() + 3);
    // Three seconds have gone by, so the two-second duplicate rule cannot be what keeps the
    // profile closed; the launch link itself has been used up.
    Enter();
    EXPECT_FALSE(ProfileOpen());
}

TEST_F(MainMenu, WithACarTheFirstRaceStartsAndNothingIsPublished)
{
    Enter();
    EXPECT_EQ(loader->loads, 0); // no car: the first-car prompt's turn
    EXPECT_EQ(users->publishes, 1);
    OwnCar(); // the garage publishes its new car itself
    // Taken after OwnCar(), so the garage's own publishing is left out and the entry alone is
    // measured.
    const int before = users->publishes;
    Enter();
    EXPECT_EQ(loader->loads, 1);
    EXPECT_EQ(users->publishes, before);
    auto session = AppServiceLocator::Instance().Get<Races::RaceSession>(ServiceLocatorScope::Application);
    ASSERT_TRUE(session);
    EXPECT_EQ(session->RaceData, onboarding->_firstRace);
}

TEST_F(MainMenu, RaceSelectionStartsTheCampaignTutorialOncePerFocusHoweverOftenOpenRuns)
{
    FinishFirstRace();
    auto* handler = Enter();
    // Enter() has opened the handler once already. These calls make it three, and the tutorial
    // must still run once per focus, so repeated opening must not add up listeners.
    handler->Open();
    handler->Open();
    manager->Open(selectRace, true);
    Step(30);
    EXPECT_EQ(campaignTutorial->runs, 1);
    CloseAll();
    manager->Open(selectRace, true);
    Step(30);
    EXPECT_EQ(campaignTutorial->runs, 2);
    CloseAll();
    // With the campaign counter at 1 the tutorial no longer runs. The recalculation carries the
    // new base value into the attribute before the window opens.
    attributes->GetAttributeByEntityID(Onboarding::CampaignCounterID)->SetBaseValue(1);
    attributes->RecalculateAttribute(Onboarding::CampaignCounterID);
    manager->Open(selectRace, true);
    Step(30);
    EXPECT_EQ(campaignTutorial->runs, 2);
}

TEST_F(MainMenu, TheOwnProfileBeforeASignInIsOnlyAMessage)
{
    auto* opener = Engine::GameObject::Create("Badge")->AddComponent<UI::OpenLocalUserProfileWindow>();
    users->local = std::make_shared<Users::UserProfile>(0, "", nullptr, 0); // the placeholder of an offline start
    // Id 0 leads to the message window; the same opener shows the profile once the id is 7.
    opener->Open();
    Step(30);
    EXPECT_FALSE(ProfileOpen());
    EXPECT_TRUE(manager->IsFocused(message));
    CloseAll();
    users->local = std::make_shared<Users::UserProfile>(7, "Racer", nullptr, 1);
    opener->Open();
    Step(30);
    EXPECT_TRUE(ProfileOpen());
    EXPECT_EQ(profile->LastRequestedUserId(), 7u);
}

TEST_F(MainMenu, QuickRaceGivesTheOpponentItsOwnCopyOfTheCar)
{
    OwnCar();
    auto* object = Engine::GameObject::Create("MainMenuWindow", pool);
    object->AddComponent<Engine::RectTransform>();
    object->AddComponent<UI::MainMenuScreenView>();
    auto* hub = object->AddComponent<UI::MainMenuScreenPresenter>();
    hub->_loadGameScene = loader;
    hub->InvokeInitialization(AppServiceLocator::Instance());
    hub->Play();
    EXPECT_EQ(loader->loads, 1);
    auto session = AppServiceLocator::Instance().Get<Races::RaceSession>(ServiceLocatorScope::Application);
    ASSERT_TRUE(session && session->AICar);
    const auto& car = garage->SelectedCar();
    EXPECT_EQ(session->PlayerCar, car);
    // The opponent's car is another object with the same car entity and power. Pointers are
    // compared first, then a level is changed on the copy to show that the upgrades are not
    // shared: the copy goes to 5, the player's stays at 0.
    EXPECT_NE(session->AICar, car);
    EXPECT_EQ(session->AICar->CarEntity, car->CarEntity);
    EXPECT_EQ(session->AICar->PowerIndex(), car->PowerIndex());
    EXPECT_FALSE(session->RaceData);
    ASSERT_TRUE(session->AICar->Upgrades && car->Upgrades);
    EXPECT_NE(session->AICar->Upgrades, car->Upgrades);
    session->AICar->Upgrades->Get(Cars::UpgradeCategory::Engine).Level = 5;
    EXPECT_EQ(car->Upgrades->Get(Cars::UpgradeCategory::Engine).Level, 0);
    if (car->CarDesigns && !car->CarDesigns->empty()) {
        EXPECT_NE(session->AICar->CarDesigns->front(), car->CarDesigns->front());
    }
    EXPECT_FALSE(onboarding->IsFirstRace()); // a quick race is no first race
}

TEST_F(MainMenu, EveryMenuVisitSeedsTheRegulationRacesAtOnce)
{
    auto* task = Engine::GameObject::Create("InitializeMainMenu")->AddComponent<UI::InitializeMainMenu>();
    task->Initialize();
    task->Activate();
    EXPECT_EQ(task->State(), Korrin::Tasks::State::Success);
    const auto first = Races::RaceSession::RegulationRaceSeed();
    // The seed is the low 32 bits of the clock's ticks read as a signed number: a low half of
    // 2147483649 becomes -2147483647. The comparison needs the test clock to stand still between
    // activation and this line.
    EXPECT_EQ(first, static_cast<std::int32_t>(static_cast<std::uint32_t>(Engine::Time::Now().Ticks())));
    Step();
    // The step before moves the clock on, so the second activation gets a different seed; the task
    // is restarted before it is activated again.
    task->Restart();
    task->Activate();
    EXPECT_NE(Races::RaceSession::RegulationRaceSeed(), first);
}
