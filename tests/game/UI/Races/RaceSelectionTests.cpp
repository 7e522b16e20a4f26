/*
 * Runs the race selection screen and its category windows over the shipped races and checks what
 * they show, what a race costs and which session is handed on. A section pairs a race collection
 * with the account's attributes; a window given one through SetData fills its header, race list
 * and large card and builds a RaceSession for the chosen race. Pressing the race button checks the
 * car and the costs, registers the session in the service locator and asks the loader for the
 * scene. The loader here merely counts, so the windows stay alive for inspection. Windows change
 * over several frames, which is why most checks follow a Step.
 */
#include <gtest/gtest.h>

#include "engine/render/FrameRenderer.h"
#include "engine/ui/Canvas.h"
#include "framework/UI/ListItemView.h"
#include "framework/Core/LoadScene.h"
#include "framework/Worlds/WorldsGameDatabase.h"
#include "game/Races/IGarageCarTiers.h"
#include "game/Races/MapMetaData.h"
#include "game/Races/RaceContent.h"
#include "game/Races/RaceSession.h"
#include "game/Scenes/LayoutKit.h"
#include "game/Scenes/RaceSelectionUi.h"
#include "game/Services/FuelService.h"
#include "game/Services/OnlineTicketService.h"
#include "game/Services/Online/OnlineService.h"
#include "game/UI/MessageInfoPresenter.h"
#include "game/UI/MessageInfoView.h"
#include "game/UI/Races/OnlineView.h"
#include "game/UI/Races/RaceLeaderboardEntryListView.h"
#include "game/UI/Races/RaceDifficultyView.h"
#include "game/UI/Races/CarRequirementView.h"
#include "game/Cars/CarPackData.h"
#include "game/Cars/CarEntity.h"
#include "game/UI/CarDataView.h"
#include "game/UI/Races/RaceLengthView.h"
#include "game/UI/Races/OnlineWindowPresenter.h"
#include "game/UI/Races/RaceCardText.h"
#include "game/UI/Races/RaceCategoryPresenter.h"
#include "game/UI/Races/RaceCategoryView.h"
#include "game/UI/Races/RaceCollectionPresenter.h"
#include "game/UI/Races/RaceCollectionView.h"
#include "game/UI/Races/RaceDataListItemPresenter.h"
#include "game/UI/Races/RaceDataListView.h"
#include "game/UI/Races/RaceSectionListItemPresenter.h"
#include "game/UI/Races/RaceSectionListView.h"
#include "game/UI/Races/RaceSectionView.h"
#include "game/UI/Races/RacePresenter.h"
#include "game/UI/Races/RaceView.h"
#include "game/UI/Races/RegulationRaceView.h"
#include "game/UI/Races/SelectRacePresenter.h"
#include "game/UI/Races/SelectRaceView.h"
#include "tests/game/Services/EconomyWorld.h"
#include "tools/fake-backend/FakeBackend.h"

using namespace DragRacing;
using Korrin::Architecture::AppServiceLocator;
using Korrin::Architecture::ServiceLocatorScope;
using UI::RaceCardText;

namespace {

// The cards a list shows, in list order: each row's card presenter.
template <class Item, class List>
auto Widgets(const List& list)
{
    // A row of another type adds a null instead of being left out, so index i in the result is
    // still row i of the list.
    std::vector<decltype(std::declval<Item&>().Widget())> widgets;
    for (std::size_t i = 0; i < list.RowCount(); ++i) {
        auto* row = dynamic_cast<Item*>(list.RowAt(i));
        widgets.push_back(row ? row->Widget() : nullptr);
    }
    return widgets;
}
std::vector<UI::RaceSectionPresenter*> Cards(const UI::SelectRaceView& view)
{
    return Widgets<UI::RaceSectionListItemPresenter>(*view._sections->GetGameObject()->GetComponent<UI::RaceSectionListView>());
}
std::vector<UI::RacePresenter*> Rows(const UI::RaceDataListPresenter& list)
{
    return Widgets<UI::RaceDataListItemPresenter>(*list.GetGameObject()->GetComponent<UI::RaceDataListView>());
}

// What a card's length widget reads.
std::string LengthText(const UI::RaceView& card)
{
    return card._length->GetGameObject()->GetComponent<UI::RaceLengthView>()->_length->Text;
}

// Answers tier questions from the fixture's garage, so cars added during a test count at once.
class OwnedTiers final : public Races::IGarageCarTiers {
public:
    explicit OwnedTiers(std::shared_ptr<Services::GarageService> garage) : _garage(std::move(garage)) {}
    bool AnyCar(Cars::CarTier tier) const override { return _garage->AnyCar(tier); }

private:
    std::shared_ptr<Services::GarageService> _garage;
};

// Stands in for the scene change: Load counts the request and leaves the current scene in place,
// so a second request can be noticed.
class CountingLoad final : public Korrin::Core::LoadScene {
public:
    void Load() override { ++loads; }
    int loads = 0;
};

// The race selection and its category windows in the pool, over the shipped races, an account
// with a tier-D car, limited fuel and the ticket service.
class RaceSelection : public Testing::EconomyWorld {
protected:
    // Content comes first, then the services, then the windows. Presenters receive the locator
    // when they are initialised, so a service registered after that is not picked up until they
    // are initialised again.
    RaceSelection()
    {
        auto& locator = AppServiceLocator::Instance();
        worlds = Korrin::Worlds::WorldsGameDatabase::LoadFromContent(Races::MapMetaData::Read);
        // The worlds get their cache before the race content is loaded, since that load is handed
        // the worlds database to look things up in.
        worlds->InitializeCache();
        races = Races::RaceContent::LoadFromContent({cars.get(), worlds.get(), items.get(), rpg.get()});
        locator.Register<Korrin::UI::WindowManager>(manager, ServiceLocatorScope::Scene);
        fuelService = std::make_shared<Services::FuelService>(actor, fuel, consumable, nullptr, Engine::DateTime::MaxValue(),
                                                              Engine::TimeSpan::FromMinutes(20), gems, false);
        locator.Register(fuelService, ServiceLocatorScope::Application);
        tickets = std::make_shared<Services::OnlineTicketService>(ticket, gems, consumable, actor);
        locator.Register(tickets, ServiceLocatorScope::Application);
        locator.Register<Races::IGarageCarTiers>(std::make_shared<OwnedTiers>(garage), ServiceLocatorScope::Application);
        // A car is added and selected up front, because the race requirement and the difficulty
        // badge are both judged against the selected car.
        garage->AddCar(carsService->CreareCarData(1));
        garage->SelectCar(garage->Cars().back());
        loader = Engine::GameObject::Create("LoadGame")->AddComponent<CountingLoad>();
        windows = Scenes::BuildRaceSelectionWindows(*pool, races, loader);
        BuildMessage();
        // Initialises just the presenters that sit on a direct child of the pool, which are the
        // window roots. Presenters deeper down are left to their windows. BuildMessage has to run
        // before this loop, or the message window would miss its initialisation.
        for (auto* presenter : pool->GetComponentsInChildren<Korrin::Architecture::MVP::Presenter>(true))
            if (presenter->GetGameObject()->Parent() == pool) presenter->InvokeInitialization(locator);
        Step();
    }

    // A bare message window, so the race button's notes have somewhere to go.
    void BuildMessage()
    {
        auto* object = Engine::GameObject::Create("MessageWindow", pool);
        object->AddComponent<Engine::RectTransform>();
        object->AddComponent<UI::MessageInfoView>();
        message = object->AddComponent<UI::MessageInfoPresenter>();
    }

    // Finds a window even while it is hidden, which Open is not needed for.
    template <class T>
    T* Window() const { return canvasObject->GetComponentInChildren<T>(true); }
    // Opens the window through the manager and lets 30 frames pass, so callers see it after its
    // opening and not in the middle of it.
    template <class T>
    T* Open()
    {
        auto* window = manager->Open<T>(true);
        Step(30);
        return window;
    }
    // Makes a new section on each call, so two windows never share one through this helper.
    std::shared_ptr<RaceSection> Section(const std::shared_ptr<Races::RaceCollectionData>& collection) const
    {
        return std::make_shared<RaceSection>(collection, attributes);
    }
    // A click in the middle of the object, laid out as the next frame draws it.
    void ClickOn(Engine::GameObject* object)
    {
        // A failed ASSERT leaves this helper but not the test that called it, so the test goes on
        // without the click.
        ASSERT_TRUE(object && object->ActiveInHierarchy());
        Engine::Canvas::ForceUpdateCanvases();
        const auto r = object->GetComponent<Engine::RectTransform>()->WorldRect();
        Click(r.Center().x, r.Center().y);
    }
    void ClickRace(Engine::Component* window) { ClickOn(window->GetGameObject()->Find("Ready/RaceButton")); }
    std::shared_ptr<Races::RaceSession> Registered() const { return AppServiceLocator::Instance().Get<Races::RaceSession>(ServiceLocatorScope::Application); }
    // Sets an absolute amount: whatever is held is taken first and the new amount is given
    // afterwards. With 3 held and 5 asked for, the result is 5 and not 8.
    void SetFuel(float amount)
    {
        inventory->Take(fuel, Held(fuel), nullptr, nullptr);
        Give(fuel, amount);
        Step();
    }

    std::shared_ptr<Korrin::Worlds::WorldsGameDatabase> worlds;
    std::shared_ptr<Races::RaceContent> races;
    std::shared_ptr<Services::FuelService> fuelService;
    std::shared_ptr<Services::OnlineTicketService> tickets;
    CountingLoad* loader = nullptr;
    Scenes::RaceSelectionWindows windows;
    UI::MessageInfoPresenter* message = nullptr;
};

} // namespace

// The result runs from 0 to 3 and grows as the player's power falls behind the opponent's. The
// opponent's shift skill then lowers it: equal power gives 2 for a perfect shifter and also
// without shift data, but 0 for one that never shifts perfectly.
TEST(RaceCardText, DifficultyBandsAndTheOpponentsShiftSkill)
{
    OpponentAIData perfect;
    perfect.PerfectShiftChance = 0.85f;
    OpponentAIData never;
    never.PerfectShiftChance = 0;
    OpponentAIData sometimes;
    sometimes.PerfectShiftChance = 0.425f; // half the full weight
    struct Case {
        int p, o;
        const OpponentAIData* ai;
        int expected;
    };
    // Against 1000 and without shift data the bands meet at these powers: 1041 gives 0, 1040 and
    // 1016 give 1, 1015 and 996 give 2, and 995 gives 3. Each pair of neighbours pins one edge.
    // With half the skill weight, 780 against 1000 gives 1, although even 995 gives 3 without
    // shift data.
    for (const Case& c : {Case{1000, 1000, &perfect, 2}, Case{1000, 1000, &never, 0}, Case{1000, 1000, nullptr, 2},
                          Case{1041, 1000, nullptr, 0}, Case{1040, 1000, nullptr, 1}, Case{1016, 1000, nullptr, 1},
                          Case{1015, 1000, nullptr, 2}, Case{996, 1000, nullptr, 2}, Case{995, 1000, nullptr, 3},
                          Case{780, 1000, &sometimes, 1}, Case{300, 301, &never, 0}})
        EXPECT_EQ(RaceCardText::Difficulty(c.p, c.o, c.ai), c.expected) << c.p << " vs " << c.o;
}

TEST(RaceCardText, ProgressRoundsHalvesToEvenAndCostsReadAsMinus)
{
    struct Case {
        float progress;
        const char* text;
    };
    // 0.125 is 12.5 percent and goes down to 12, while 0.135 is 13.5 and goes up to 14, the even
    // neighbour in both cases. By the same rule 0.145 gives 14 and 0.005 gives 0.
    for (const Case& c : {Case{0.125f, "12% Completed"}, Case{0.145f, "14% Completed"}, Case{0.135f, "14% Completed"},
                          Case{0, "0% Completed"}, Case{1, "100% Completed"}, Case{0.6f, "60% Completed"}, Case{0.005f, "0% Completed"}})
        EXPECT_EQ(RaceCardText::Progress(c.progress), c.text) << c.progress;
    EXPECT_EQ(RaceCardText::Cost(2), "-2");
    EXPECT_EQ(RaceCardText::Cost(15), "-15");
    EXPECT_EQ(RaceCardText::Length(Users::RaceLength::QuarterMile), "1/4 Mile");
    EXPECT_EQ(RaceCardText::Length(Users::RaceLength::HalfMile), "1/2 Mile");
    EXPECT_EQ(RaceCardText::Length(Users::RaceLength::Mile), "1 Mile");
    // A length without a text of its own gives an empty string instead of a wrong label.
    EXPECT_EQ(RaceCardText::Length(static_cast<Users::RaceLength>(7)), "");
}

TEST_F(RaceSelection, SectionsFollowTheCampaignCounterAndTheTrophyRoad)
{
    auto* selection = Open<UI::SelectRacePresenter>();
    ASSERT_TRUE(selection);
    // Asks the presenter for its sections on each call, because a later show replaces the model
    // and a stored one would go stale.
    auto sections = [&] {
        std::vector<Races::RaceSectionType> types;
        for (const auto& s : *selection->Sections()->Values()) types.push_back(s->RaceCollectionData->Section);
        return types;
    };
    using Races::RaceSectionType;
    EXPECT_EQ(sections(), (std::vector<RaceSectionType>{RaceSectionType::Campaign, RaceSectionType::Tournament}));
    manager->CloseFocusedWindow({}, false);
    Step(30);
    // Attribute 77 decides whether the duels show: at 1 the third section joins. The new base
    // value is followed by a recalculation, and the window is closed first because the sections
    // are built when it opens.
    attributes->GetAttributeByEntityID(77)->SetBaseValue(1);
    attributes->RecalculateAttribute(77);
    Open<UI::SelectRacePresenter>();
    EXPECT_EQ(sections(), (std::vector<RaceSectionType>{RaceSectionType::Campaign, RaceSectionType::Tournament, RaceSectionType::Duel}));
    // One card per section, the campaign's showing its second race and its progress.
    auto* view = selection->GetGameObject()->GetComponent<UI::SelectRaceView>();
    ASSERT_EQ(Cards(*view).size(), 3u);
    auto* card = Cards(*view)[0]->GetGameObject();
    // With the counter at 1 the current race is the one at index 1, and progress is one race out
    // of the whole campaign.
    EXPECT_EQ(card->Find("CurrentRace/RaceTitle")->GetComponent<Engine::TextLabel>()->Text, races->Campaign->Races[1]->Title);
    EXPECT_EQ(card->Find("Progress")->GetComponent<Engine::TextLabel>()->Text,
              RaceCardText::Progress(1.0f / static_cast<float>(races->Campaign->Races.size())));
}

// Each collection header shows its collection: title, section icon, banner and every colour image.
TEST_F(RaceSelection, HeadersShowTheCollectionsTitleIconBannerAndColour)
{
    // Compares one header with its collection. The trace adds the collection's name to a failure,
    // as the same checks run for several headers; a failed ASSERT ends the check of this header
    // only.
    auto expectHeader = [](const UI::RaceCollectionView& header, const Races::RaceCollectionData& collection) {
        SCOPED_TRACE(collection.Name);
        EXPECT_EQ(header._title->Text, collection.Title);
        ASSERT_TRUE(header._type->Sprite);
        EXPECT_TRUE(header._type->Enabled());
        EXPECT_EQ(header._type->Sprite->Name, collection.TypeIcon);
        ASSERT_TRUE(header._background->Sprite);
        EXPECT_TRUE(header._background->Enabled());
        EXPECT_EQ(header._background->Sprite->Name, collection.Background);
        ASSERT_EQ(header._colors.size(), 2u);
        for (const auto& image : header._colors) EXPECT_EQ(image->Color, collection.Color);
    };
    // The counter is raised before the first show, so the duel card is there and all three headers
    // can be compared.
    attributes->GetAttributeByEntityID(77)->SetBaseValue(1);
    attributes->RecalculateAttribute(77);
    auto* selection = Open<UI::SelectRacePresenter>();
    const auto cards = Cards(*selection->GetGameObject()->GetComponent<UI::SelectRaceView>());
    ASSERT_EQ(cards.size(), 3u);
    for (const auto& card : cards) {
        auto* view = card->GetGameObject()->GetComponent<UI::RaceSectionView>();
        expectHeader(*view->_raceCollection->GetGameObject()->GetComponent<UI::RaceCollectionView>(), *card->SectionData()->RaceCollectionData);
    }
    auto* duel = Open<UI::DuelWindowPresenter>();
    const auto& duels = *races->Duels.at(Cars::CarTier::D);
    duel->SetData(Section(races->Duels.at(Cars::CarTier::D)));
    auto* header = duel->GetGameObject()->GetComponent<UI::RaceCategoryView>()->_racesCollection.Get();
    ASSERT_TRUE(header);
    auto* headerView = header->GetGameObject()->GetComponent<UI::RaceCollectionView>();
    expectHeader(*headerView, duels);
    // A collection without art hides its images; the title and colour still follow.
    auto bare = std::make_shared<Races::RaceCollectionData>(duels);
    bare->Title = "Bare";
    bare->TypeIcon.clear();
    bare->Background.clear();
    bare->Color = Engine::Color(0.1f, 0.2f, 0.3f, 1);
    header->SetData(bare);
    EXPECT_EQ(headerView->_title->Text, "Bare");
    EXPECT_FALSE(headerView->_type->Enabled());
    EXPECT_FALSE(headerView->_background->Enabled());
    for (const auto& image : headerView->_colors) EXPECT_EQ(image->Color, bare->Color);
    header->SetData(nullptr); // no collection leaves the header
    EXPECT_EQ(headerView->_title->Text, "Bare");
}

TEST_F(RaceSelection, ACardOpensItsCategoryWindowAndCanBeTappedAgain)
{
    auto* selection = Open<UI::SelectRacePresenter>();
    auto* view = selection->GetGameObject()->GetComponent<UI::SelectRaceView>();
    ASSERT_FALSE(Cards(*view).empty());
    // Goes through a click on the laid out card and not through the model, so the card's own
    // button is covered too.
    ClickOn(Cards(*view)[0]->GetGameObject());
    Step(30);
    auto* campaign = Window<UI::CampaignPresenter>();
    EXPECT_TRUE(manager->IsFocused(campaign));
    EXPECT_TRUE(selection->Sections()->SelectedIndices.empty()); // deselected again
    ASSERT_TRUE(campaign->Session());
    EXPECT_EQ(campaign->Session()->RaceData, races->Campaign->Races[0]);
    EXPECT_EQ(campaign->Session()->WinCounterValue, 1); // index 0, counted on after a win
}

TEST_F(RaceSelection, ADoublePressPaysOnceAndLoadsTheRaceOnce)
{
    SetFuel(5);
    auto* campaign = Open<UI::CampaignPresenter>();
    campaign->SetData(Section(races->Campaign));
    Step();
    // The test steps no frames of its own between the three requests, so they all come before the
    // Step that follows. The fuel must drop by the cost of one race, and the loader must be asked
    // once.
    ClickRace(campaign);
    ClickRace(campaign); // a double click before the race scene takes over
    campaign->Race();    // and a key repeat
    Step(5);
    EXPECT_FLOAT_EQ(Held(fuel), 5 - static_cast<float>(races->Campaign->Races[0]->Fuel));
    EXPECT_EQ(loader->loads, 1);
    ASSERT_TRUE(Registered());
    EXPECT_EQ(Registered()->RaceData, races->Campaign->Races[0]);
    EXPECT_EQ(Registered()->RaceCollection, races->Campaign);
}

TEST_F(RaceSelection, ShortFuelOrTicketsTakeNothingAndSaySo)
{
    SetFuel(0);
    auto* online = Open<UI::TournamentPresenter>();
    online->SetData(Section(races->Tournaments.at(Cars::CarTier::D)));
    Step();
    online->Race();
    Step(30);
    EXPECT_EQ(loader->loads, 0);
    EXPECT_FALSE(Registered());
    EXPECT_TRUE(manager->IsFocused(message));
    // The message is closed so that the next check for a focused message can't be met by this one.
    manager->CloseFocusedWindow({}, false);
    Step(30);

    // Enough fuel, no tickets: the online race takes no fuel either.
    SetFuel(5);
    auto* window = Open<UI::OnlineWindowPresenter>();
    window->SetData(Section(races->Online.at(Cars::CarTier::D)));
    Step();
    // There is enough fuel, so the missing ticket alone must stop the race. Fuel staying at 5
    // shows that nothing is taken until the whole price can be paid.
    window->Race();
    Step(30);
    EXPECT_FLOAT_EQ(Held(fuel), 5);
    EXPECT_EQ(loader->loads, 0);
    EXPECT_TRUE(manager->IsFocused(message));

    // With a ticket the race is paid with it.
    manager->CloseFocusedWindow({}, false);
    Step(30);
    // The window keeps its section from before, so handing over one ticket is enough for the same
    // call to succeed.
    Give(ticket, 1);
    Step();
    window->Race();
    Step(5);
    EXPECT_EQ(loader->loads, 1);
    EXPECT_FLOAT_EQ(Held(ticket), 0);
}

TEST_F(RaceSelection, TheRaceButtonRefusesWhileTheCarDoesNotMeetTheRace)
{
    Engine::FrameRenderer frames(Runtime());
    SetFuel(5);
    std::shared_ptr<Cars::CarData> tierC;
    // Tries the cars one by one and keeps the last one of tier C; cars for which no data comes
    // back are passed over.
    for (const auto& car : cars->Cars)
        if (auto data = carsService->CreareCarData(car->ID()); data && data->CarTier() == Cars::CarTier::C) tierC = data;
    ASSERT_TRUE(tierC);
    garage->AddCar(tierC);
    garage->SelectCar(tierC);
    auto* campaign = Open<UI::CampaignPresenter>();
    campaign->SetData(Section(races->Campaign)); // a tier-D race: exactly D, a higher tier does not do
    Step();
    auto* view = campaign->GetGameObject()->GetComponent<UI::RaceCategoryView>();
    // Panel 0 holds the race button and panel 1 the requirement; just one of them shows, depending
    // on whether the selected car fits.
    EXPECT_FALSE(view->_panelStates[0]->ActiveSelf());
    EXPECT_TRUE(view->_panelStates[1]->ActiveSelf());
    // The panel names the class the race asks for: the tier badge shows D, no particular car.
    ASSERT_TRUE(view->_requiredCarTier && view->_requiredCar);
    EXPECT_TRUE(view->_requiredCarTier->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(view->_requiredCar->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(view->_requiredCarTier->GetGameObject()->Find("D")->ActiveSelf());
    EXPECT_FALSE(view->_requiredCarTier->GetGameObject()->Find("C")->ActiveSelf());
    Step();
    // Taken before the requirement is changed by hand below, so the picture shows the panel as the
    // window itself filled it.
    ASSERT_TRUE(frames.SaveScreenshot("race_requirement.png"));
    // A race that asks for one car shows that car's class and name instead.
    view->SetRequirements(Cars::CarTier::D, tierC->CarEntity);
    EXPECT_FALSE(view->_requiredCarTier->GetGameObject()->ActiveSelf());
    ASSERT_TRUE(view->_requiredCar->GetGameObject()->ActiveSelf());
    auto* required = view->_requiredCar->GetGameObject()->GetComponent<UI::CarRequirementView>();
    EXPECT_EQ(required->_title->Text, tierC->CarEntity->CarPack->Title);
    EXPECT_TRUE(required->_carTierPresenter->GetGameObject()->Find("C")->ActiveSelf());
    // The race button is hidden by now, so Race is called directly: the refusal must not depend on
    // the button being out of reach.
    campaign->Race();
    Step(5);
    EXPECT_EQ(loader->loads, 0);
    EXPECT_FLOAT_EQ(Held(fuel), 5);
}

TEST_F(RaceSelection, ChoosingADuelMovesTheDuelCounter)
{
    auto duels = races->Duels.at(Cars::CarTier::D);
    auto* duel = Open<UI::DuelWindowPresenter>();
    duel->SetData(Section(duels));
    Step();
    auto* view = duel->GetGameObject()->GetComponent<UI::RaceCategoryView>();
    ASSERT_EQ(Rows(*view->_racesList).size(), duels->Races.size());
    // Row 2 is clicked, so the duel counter becomes 2 and the session takes the race at index 2.
    // The session's win counter stays at that index, where a campaign session would hold index +
    // 1.
    ClickOn(Rows(*view->_racesList)[2]->GetGameObject());
    Step();
    EXPECT_FLOAT_EQ(attributes->GetCurrentValue(duels->CounterRPGAttribute.get()), 2);
    EXPECT_EQ(duel->Session()->RaceData, duels->Races[2]);
    EXPECT_EQ(duel->Session()->WinCounterValue, 2); // duels don't count on after a win
}

TEST_F(RaceSelection, ARaceCardShowsTheOpponentTheSessionBuilds)
{
    auto race = races->Campaign->Races[0];
    auto* campaign = Open<UI::CampaignPresenter>();
    campaign->SetData(Section(races->Campaign));
    Step();
    auto* card = campaign->GetGameObject()->Find("RaceCard")->GetComponent<UI::RaceView>();
    EXPECT_EQ(card->_title->Text, race->Title);
    EXPECT_EQ(card->_fuelConsumptionParent->ActiveSelf(), race->Fuel > 0);
    EXPECT_EQ(card->_fuelConsumptionValue->Text, RaceCardText::Cost(race->Fuel));
    EXPECT_FALSE(card->_onlineTicketConsumptionParent->ActiveSelf());
    ASSERT_TRUE(campaign->Session()->AICar);
    // The opponent's car card shows the session's car; the rewards list holds the race's rewards.
    const auto& opponent = campaign->Session()->AICar;
    ASSERT_TRUE(card->_opponent->Data());
    // Compares car and power index and not the pointers, so the card may hold its own data for the
    // same opponent.
    EXPECT_EQ(card->_opponent->Data()->CarEntity, opponent->CarEntity);
    EXPECT_EQ(card->_opponent->Data()->PowerIndex(), opponent->PowerIndex());
    auto* opponentView = card->_opponent->GetGameObject()->GetComponent<UI::CarDataView>();
    EXPECT_EQ(opponentView->_title->Text, opponent->CarEntity->CarPack->Title);
    EXPECT_EQ(opponentView->_powerIndex->Text, "PI " + std::to_string(opponent->PowerIndex()));
    EXPECT_EQ(opponentView->Design(), card->_opponent->Data()->GetCurrendDesign());
    ASSERT_TRUE(card->_rewardsList->DataModel());
    const auto& rewards = card->_rewardsList->DataModel()->Items;
    ASSERT_EQ(rewards.size(), race->Rewards.size());
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        EXPECT_EQ(rewards[i]->Data->ItemEntity(), race->Rewards[i].ItemEntity);
        EXPECT_EQ(rewards[i]->Data->Amount(), race->Rewards[i].Amount);
    }
    // A reward list is for reading, so no entry may be selected at first; the empty case is let
    // through before index 0 is asked for.
    EXPECT_TRUE(rewards.empty() || !card->_rewardsList->DataModel()->IsSelected(0));
    EXPECT_TRUE(card->_rewardsList->GetGameObject()->ActiveSelf());
    // A list row shows the same opponent on one line: "vs", name, tier and power index side by side.
    const auto rows = Rows(*campaign->GetGameObject()->GetComponent<UI::RaceCategoryView>()->_racesList);
    ASSERT_FALSE(rows.empty());
    auto* line = rows[0]->GetGameObject()->Find("Opponent");
    ASSERT_TRUE(line);
    Engine::Canvas::ForceUpdateCanvases();
    // Starts far to the left so that the first part passes. Each later part must begin at or after
    // the right edge of the one before, with half a unit allowed for rounding.
    float right = -1e9f;
    for (const char* part : {"Vs", "CarTitle", "CarTier", "CarPowerIndex"}) {
        const auto r = line->Find(part)->GetComponent<Engine::RectTransform>()->WorldRect();
        EXPECT_GT(r.width, 0) << part;
        EXPECT_GE(r.xMin() + 0.5f, right) << part;
        right = r.xMax();
    }
    EXPECT_EQ(line->Find("CarPowerIndex")->GetComponent<Engine::TextLabel>()->Text, "PI " + std::to_string(opponent->PowerIndex()));
    EXPECT_TRUE(card->_difficulty->GetGameObject()->ActiveSelf());
    // Only the badge of the opponent's difficulty for the selected car shows.
    const int difficulty = RaceCardText::Difficulty(garage->SelectedCar()->PowerIndex(), campaign->Session()->AICar->PowerIndex(), &race->OpponentAI);
    EXPECT_EQ(card->_difficulty->Difficulty(), difficulty);
    auto* badges = card->_difficulty->GetGameObject()->GetComponent<UI::RaceDifficultyView>();
    ASSERT_EQ(badges->_difficulties.size(), 4u);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(badges->_difficulties[static_cast<std::size_t>(i)]->ActiveSelf(), i == difficulty) << i;
    // The length is the first map's; a map whose record is of another kind leaves the text.
    EXPECT_EQ(LengthText(*card), "1/4 Mile");
    auto* cardPresenter = campaign->GetGameObject()->Find("RaceCard")->GetComponent<UI::RacePresenter>();
    ASSERT_TRUE(cardPresenter);
    auto& map = race->Maps.front();
    auto half = std::make_shared<Races::MapMetaData>();
    half->Length = Users::RaceLength::HalfMile;
    // The map belongs to the loaded content, so the change stays for the rest of this test. Half a
    // mile is chosen because it differs from the first text: a kept "1/2 Mile" below can be told
    // from a return to "1/4 Mile".
    map->Metadata = half;
    cardPresenter->SetData(race);
    EXPECT_EQ(LengthText(*card), "1/2 Mile");
    // A record that carries no length at all, to see that the card checks the kind of record
    // before reading it.
    struct Other final : Korrin::Worlds::BaseMapMetadata {};
    map->Metadata = std::make_shared<Other>();
    cardPresenter->SetData(race);
    EXPECT_EQ(LengthText(*card), "1/2 Mile");

    // An online race has a leaderboard: no difficulty badge, also after the card shows again.
    auto* online = Open<UI::OnlineWindowPresenter>();
    online->SetData(Section(races->Online.at(Cars::CarTier::D)));
    Step();
    auto* onlineCard = online->GetGameObject()->Find("RaceCard")->GetComponent<UI::RaceView>();
    EXPECT_FALSE(onlineCard->_difficulty->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(onlineCard->_onlineTicketConsumptionParent->ActiveSelf());
    manager->CloseFocusedWindow({}, false);
    Step(30);
    // Opens the same window object again without new data, so the hidden badge has to survive a
    // close and a show.
    manager->Open(online, true);
    Step(30);
    EXPECT_FALSE(onlineCard->_difficulty->GetGameObject()->ActiveSelf());
}

// The online window against the loopback fake backend: the leaderboard of the chosen race.
class OnlineLeaderboard : public RaceSelection {
protected:
    // Starts the backend, logs in, registers the service and reports one score, so the current
    // period has exactly one entry to show. Each wait is bounded by 600, which turns a missing
    // answer into a failure instead of a hang. A failed ASSERT leaves this helper only, and the
    // test carries on.
    void SignIn()
    {
        ASSERT_TRUE(backend.Start());
        online = Services::Online::OnlineService::Create(backend.ServerUrl(), "zorvane", std::nullopt);
        auto wait = online->WaitForLogin();
        ASSERT_TRUE(Driver().StepUntil([&] { return wait.IsDone(); }, 600));
        AppServiceLocator::Instance().Register(online, ServiceLocatorScope::Application);
        auto report = online->LeaderboardReportScore("online_d", 12'345, std::nullopt, std::nullopt);
        ASSERT_TRUE(Driver().StepUntil([&] { return report.IsDone(); }, 600));
    }

    // Declared before the service, so the fixture lets go of its service reference first while the
    // backend still exists.
    Tools::FakeBackend backend;
    std::shared_ptr<Services::Online::OnlineService> online;
};

TEST_F(OnlineLeaderboard, ThePeriodShownFillsTheListAndAGoneWindowGetsNothing)
{
    SignIn();
    auto* window = Window<UI::OnlineWindowPresenter>();
    // The windows were initialised in the fixture's constructor, before SignIn registered the
    // service, so this window goes through it once more.
    window->InvokeDeinitialization();
    window->InvokeInitialization(AppServiceLocator::Instance()); // picks up the online service
    manager->Open(window, true);
    Step(30);
    window->SetData(Section(races->Online.at(Cars::CarTier::D)));
    auto* view = window->GetGameObject()->GetComponent<UI::OnlineView>();
    // The last period, asked for after the current one, is what the list shows.
    window->SetCurrent(false);
    EXPECT_EQ(window->LeanderboardId(), "online_d_last");
    ASSERT_TRUE(Driver().StepUntil([&] { return !view->_leaderboardLoading->ActiveSelf(); }, 600));
    // The extra frames give a late answer for the current period time to arrive; if it were taken,
    // its score would show up in the empty list.
    Step(30);
    EXPECT_TRUE(view->RowTexts().empty()); // the last period has no scores
    window->SetCurrent(true);
    ASSERT_TRUE(Driver().StepUntil([&] { return !view->RowTexts().empty(); }, 600));
    EXPECT_EQ(view->RowTexts().front(), "1. Racer1  12.345");

    // A request still on its way when the window goes reaches nothing.
    window->SetCurrent(false);
    window->SetCurrent(true);
    // Destroys the window with both requests just sent. The frames after that let the answers come
    // in, and the test passes when they are dropped without touching the destroyed view.
    Engine::Object::DestroyImmediate(window->GetGameObject());
    Step(60);
}

// Fifty rows do not fit the board: the list scrolls to the row asked for, right after the rows
// are given, and a new list starts at the top.
TEST_F(RaceSelection, TheLeaderboardScrollsToThePlayersRow)
{
    Engine::FrameRenderer frames(Runtime());
    auto* window = Open<UI::OnlineWindowPresenter>();
    window->SetData(Section(races->Online.at(Cars::CarTier::D)));
    auto* view = window->GetGameObject()->GetComponent<UI::OnlineView>();
    ASSERT_TRUE(view->_leaderboardScroll);
    auto* scroll = view->_leaderboardScroll.Get();
    // Ranks run from 1 to 50 and player ids from 100 to 149. The ids differ from row to row, and
    // 7, used further down, belongs to none of them.
    std::vector<UI::LeaderboardScore> scores(50);
    for (std::size_t i = 0; i < scores.size(); ++i) {
        scores[i].rank = i + 1;
        scores[i].playerId = 100 + i;
        scores[i].bestScore = 10'000 + i;
    }
    auto rows = std::make_shared<UI::LeaderboardList>(scores, std::vector<UI::LeaderboardScore>{});
    struct Case {
        std::size_t row;
        float position;
    };
    // Position 1 is the top and 0 the bottom. Fifty rows have 49 steps between them, so row 10
    // belongs at 1 - 10 / 49, about 0.796. The cases jump between the ends so that each one has to
    // move the list away from where the last one left it.
    for (const Case& c : {Case{49, 0.0f}, Case{0, 1.0f}, Case{49, 0.0f}, Case{10, 1.0f - 10.0f / 49.0f}}) {
        // The list is given again and ScrollTo follows with no frame between, so the scroll must
        // not rely on a layout from an earlier frame.
        view->SetLeaderboard(rows);
        view->ScrollTo(scores[c.row]);
        EXPECT_NEAR(scroll->VerticalNormalizedPosition(), c.position, 1e-3f) << c.row;
        // The row is inside the board.
        Engine::Canvas::ForceUpdateCanvases();
        const auto board = scroll->GetGameObject()->GetComponent<Engine::RectTransform>()->WorldRect();
        auto* rowList = view->_leaderboardEntriesList->GetGameObject()->GetComponent<UI::RaceLeaderboardEntryListView>();
        ASSERT_EQ(rowList->RowCount(), scores.size());
        const auto shown = rowList->RowAt(c.row)->GetGameObject()->GetComponent<Engine::RectTransform>()->WorldRect();
        // Both edges are compared, so a row cut off by the board's border fails too; half a unit
        // is allowed for rounding.
        EXPECT_GE(shown.yMin() + 0.5f, board.yMin()) << c.row;
        EXPECT_LE(shown.yMax() - 0.5f, board.yMax()) << c.row;
    }
    Step();
    ASSERT_TRUE(frames.SaveScreenshot("online_window.png"));
    // A row that is not listed leaves the list where it is; a new list starts at the top.
    UI::LeaderboardScore stranger;
    stranger.playerId = 7;
    view->ScrollTo(stranger);
    // Still the position of the last case, row 10, because the stranger's id matches no row.
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1.0f - 10.0f / 49.0f, 1e-3f);
    view->SetLeaderboard(rows);
    Engine::Canvas::ForceUpdateCanvases();
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1.0f, 1e-3f);
}

// The quick races under the section cards start on the first tap, free and unchecked, with the
// menu visit's seed and no counter.
TEST_F(RaceSelection, AQuickRaceStartsOnTheFirstTapWithoutCosts)
{
    ASSERT_TRUE(races->Regulation);
    // With no fuel held, a price or a fuel check on this path would stop the race and show up as a
    // missing load.
    SetFuel(0);
    Open<UI::SelectRacePresenter>();
    auto* view = windows.Selection->GetGameObject()->GetComponentInChildren<UI::RegulationRaceView>();
    ASSERT_TRUE(view);
    ASSERT_EQ(Rows(*view->_racesList).size(), races->Regulation->Races.size());
    // The second row is used and not the first, so a start that ignored the tapped row and took a
    // default would be noticed.
    auto* second = Rows(*view->_racesList)[1];
    ASSERT_TRUE(second);
    EXPECT_EQ(second->GetGameObject()->GetComponent<UI::RaceView>()->_title->Text, races->Regulation->Races[1]->Title);
    EXPECT_EQ(LengthText(*second->GetGameObject()->GetComponent<UI::RaceView>()), "1/4 Mile");
    EXPECT_EQ(races->Regulation->Races[1]->Seed, Races::SeedType::RegulationRaceSeed);
    ClickOn(second->GetGameObject());
    ClickOn(second->GetGameObject()); // a second tap before the scene changes
    Step(5);
    EXPECT_EQ(loader->loads, 1);
    auto session = Registered();
    ASSERT_TRUE(session);
    EXPECT_EQ(session->RaceData, races->Regulation->Races[1]);
    EXPECT_EQ(session->RaceCollection, races->Regulation);
    // The session gets 0 although the race has index 1: no counter is attached to quick races.
    EXPECT_EQ(session->WinCounterValue, 0);
    EXPECT_FLOAT_EQ(Held(fuel), 0);
}

namespace {

// Walks up the parents from the object. The object itself counts as within, and a null object
// gives false, so a missing widget fails the check instead of crashing it.
bool IsWithin(const Engine::GameObject* object, const Engine::GameObject* ancestor)
{
    for (; object; object = object->Parent())
        if (object == ancestor) return true;
    return false;
}

} // namespace

// Every show builds a new section model; the cards follow it, each a copy of the template with
// its own widgets, and spare cards wait in the pool holding nothing of the old list.
TEST_F(RaceSelection, SectionCardsAreRebuiltAtEveryShowWithoutLeakingCards)
{
    // The capture starts before the window opens, so the first round of cloned cards is covered by
    // the log checks at the end.
    Engine::LogCapture log;
    auto* selection = Open<UI::SelectRacePresenter>();
    auto* view = selection->GetGameObject()->GetComponent<UI::SelectRaceView>();
    auto* listRoot = view->_sections->GetGameObject();
    auto* list = listRoot->GetComponent<UI::RaceSectionListView>();
    auto* cardsParent = list->_itemsParent.Get();
    // Closes the window, sets the counter and shows the window again. The order matters because
    // sections are worked out during the show, so a counter changed afterwards would not be seen.
    auto reopen = [&](float campaignCounter) {
        manager->CloseFocusedWindow({}, false);
        Step(30);
        attributes->GetAttributeByEntityID(77)->SetBaseValue(campaignCounter);
        attributes->RecalculateAttribute(77);
        Open<UI::SelectRacePresenter>();
    };
    // Compares cards and sections one by one. The IsWithin checks catch a copied card whose
    // references still point at the template's widgets: its texts would look right, but on another
    // card.
    auto expectCards = [&](std::size_t count) {
        const auto& sections = *selection->Sections()->Values();
        const auto cards = Cards(*view);
        ASSERT_EQ(sections.size(), count);
        ASSERT_EQ(cards.size(), count);
        EXPECT_EQ(cardsParent->Children().size(), count);
        // Only the model's cards show: the template and the pooled cards stay hidden.
        EXPECT_EQ(listRoot->GetComponentsInChildren<UI::RaceSectionPresenter>().size(), count);
        for (std::size_t i = 0; i < count; ++i) {
            SCOPED_TRACE(i);
            auto* card = cards[i]->GetGameObject();
            EXPECT_EQ(cards[i]->SectionData(), sections[i]);
            EXPECT_EQ(card->Parent(), cardsParent);
            EXPECT_TRUE(card->ActiveInHierarchy());
            auto* cardView = card->GetComponent<UI::RaceSectionView>();
            auto* header = cardView->_raceCollection->GetGameObject()->GetComponent<UI::RaceCollectionView>();
            EXPECT_TRUE(IsWithin(header->_title->GetGameObject(), card));
            EXPECT_EQ(header->_title->Text, sections[i]->RaceCollectionData->Title);
            auto* race = cardView->_racePresenter->GetGameObject()->GetComponent<UI::RaceView>();
            EXPECT_TRUE(IsWithin(race->_title->GetGameObject(), card));
            EXPECT_EQ(race->_title->Text, sections[i]->CurrentRaceData->Title);
            EXPECT_TRUE(IsWithin(cardView->_progress->GetGameObject(), card));
            EXPECT_TRUE(IsWithin(race->_opponent->GetGameObject(), card));
            // Builds a short-lived session with the same race and seed to learn which opponent the
            // card should show. A card without an opponent gives null and fails the comparison
            // instead of being read through.
            EXPECT_EQ(race->_opponent->Data() ? race->_opponent->Data()->CarEntity : nullptr,
                      Races::RaceSession(sections[i]->CurrentRaceData, nullptr, Races::RaceSession::GetSeed(*sections[i]->CurrentRaceData), 0, nullptr)
                          .AICar->CarEntity);
        }
    };
    expectCards(2);
    // Kept for two uses: to see that the next show brings a different model, and to select in the
    // old one after it was replaced.
    const auto first = selection->Sections();
    reopen(1); // the duel section joins
    EXPECT_NE(selection->Sections(), first);
    expectCards(3);
    reopen(0);
    expectCards(2);
    // Going from three sections to two frees one card, which waits in the pool for the next longer
    // list.
    EXPECT_EQ(list->PooledCount(), 1u);
    auto* pooled = list->ObjectPoolParent()->Children().at(0)->GetComponent<UI::RaceSectionListItemPresenter>();
    ASSERT_TRUE(pooled);
    // An empty model shows that the spare card let go of the duel section it displayed before.
    EXPECT_FALSE(pooled->DataModel());
    // The template, two shown and one pooled: never more cards than the longest list.
    EXPECT_EQ(listRoot->GetComponentsInChildren<UI::RaceSectionListItemPresenter>(true).size(), 4u);
    // The earlier model's selection opens nothing any more.
    first->SetSelectedState(0, true);
    // Gives a window time to open; the selection still having the focus means the old model is no
    // longer listened to.
    Step(30);
    EXPECT_TRUE(manager->IsFocused(selection));
    EXPECT_FALSE(log.Contains(Engine::LogLevel::Warning, "can't be cloned"));
    EXPECT_FALSE(log.Contains(Engine::LogLevel::Error, "doesn't clone itself"));
}

// Each row shows its race on its own widgets; picking a row moves the selection, the session
// and the large card to its race, and picking the chosen row again changes nothing.
TEST_F(RaceSelection, RaceRowsShowTheirRacesAndTheChosenOneFillsTheLargeCard)
{
    auto* campaign = Open<UI::CampaignPresenter>();
    campaign->SetData(Section(races->Campaign));
    Step();
    auto* view = campaign->GetGameObject()->GetComponent<UI::RaceCategoryView>();
    const auto& all = races->Campaign->Races;
    const auto rows = Rows(*view->_racesList);
    ASSERT_EQ(rows.size(), all.size());
    // Row 3 is clicked below, so at least four races are needed.
    ASSERT_GE(rows.size(), 4u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        auto* row = rows[i]->GetGameObject();
        auto* card = row->GetComponent<UI::RaceView>();
        EXPECT_EQ(rows[i]->Data(), all[i]);
        EXPECT_TRUE(IsWithin(card->_title->GetGameObject(), row));
        EXPECT_EQ(card->_title->Text, all[i]->Title);
        EXPECT_TRUE(IsWithin(card->_opponent->GetGameObject(), row));
        // Counts the visible badges of the row, as exactly one of the difficulties may show at a
        // time.
        int shown = 0;
        for (const auto& badge : card->_difficulty->GetGameObject()->GetComponent<UI::RaceDifficultyView>()->_difficulties) {
            EXPECT_TRUE(IsWithin(badge.Get(), row));
            shown += badge->ActiveSelf() ? 1 : 0;
        }
        EXPECT_EQ(shown, 1);
    }
    // Checks all the places that must agree on the choice: the session, the large card, the mark
    // on each row and the list's selection. All rows are looked at, so a mark left behind on the
    // earlier row is found.
    auto expectChosen = [&](std::size_t index) {
        SCOPED_TRACE(index);
        EXPECT_EQ(campaign->Session()->RaceData, all[index]);
        EXPECT_EQ(view->_racesPresenter->Data(), all[index]);
        EXPECT_EQ(view->_racesPresenter->GetGameObject()->GetComponent<UI::RaceView>()->_title->Text, all[index]->Title);
        for (std::size_t i = 0; i < rows.size(); ++i)
            EXPECT_EQ(rows[i]->GetGameObject()->GetComponent<Korrin::UI::ListItemView>()->_selected->ActiveSelf(), i == index) << i;
        EXPECT_EQ(view->_racesList->DataModel()->SelectedIndices, std::vector<std::int32_t>{static_cast<std::int32_t>(index)});
    };
    expectChosen(0);
    ClickOn(rows[3]->GetGameObject());
    Step();
    expectChosen(3);
    const auto session = campaign->Session();
    ClickOn(rows[3]->GetGameObject());
    Step();
    // The same session must still be there: a click on the chosen row may not build a new one,
    // even for the same race.
    EXPECT_EQ(campaign->Session(), session);
    expectChosen(3);
}

namespace {

// Does the normal work of the card through the base class and counts how often it is asked to.
class CountingCard final : public UI::RacePresenter {
public:
    int initializations = 0;

protected:
    void Initialize() override
    {
        RacePresenter::Initialize();
        ++initializations;
    }
};

} // namespace

// A row's card is initialised with the row's locator once, whether the row nests it (as the
// scene does) or the row's first item does it.
TEST_F(RaceSelection, ARowsCardIsInitialisedOnceWithTheRowsLocator)
{
    UI::RaceList model(races->Campaign->Races);
    ASSERT_GE(model.Items.size(), 2u);
    // Nested means the row initialises the card together with itself; otherwise the card waits for
    // the first item. Each round builds a new row, so the counts don't mix.
    for (bool nested : {true, false}) {
        SCOPED_TRACE(nested);
        auto* row = Scenes::Layout::Box("Row", canvasObject, 0, 0, 100, 100);
        auto* view = row->AddComponent<UI::RaceView>();
        view->_title = Scenes::Layout::Label("Title", row, 0, 0, 100, 100, "", 20);
        auto* card = row->AddComponent<CountingCard>();
        auto* item = row->AddComponent<UI::RaceDataListItemPresenter>();
        item->_presenter = card;
        if (nested) item->_nestedPresenters = {Engine::Ref<Korrin::Architecture::MVP::Presenter>(card)};
        item->InvokeInitialization(AppServiceLocator::Instance());
        item->SetDataModel(model.Items[0]);
        // The second item shows that a card already initialised is not initialised again, while
        // its data and title still move on to the new race.
        item->SetDataModel(model.Items[1]);
        EXPECT_EQ(card->initializations, 1);
        EXPECT_EQ(card->ServiceLocator(), item->ServiceLocator());
        EXPECT_EQ(card->Data(), model.Items[1]->Data);
        EXPECT_EQ(view->_title->Text, model.Items[1]->Data->Title);
    }
}
