#include <algorithm>

#include "engine/ui/TextLabel.h"
#include "framework/UI/ListItemView.h"
#include "game/Cars/CarEntity.h"
#include "game/Cars/CarUpgradesData.h"
#include "game/Database/ZorvaneDatabase.h"
#include "game/UI/Garage/CarDataListView.h"
#include "game/UI/Garage/CarDesignSelectorPresenter.h"
#include "game/UI/Garage/CategoryUpgradeDetailPresenter.h"
#include "game/UI/Garage/CategoryUpgradesListView.h"
#include "game/UI/Garage/GaragePresenter.h"
#include "game/UI/Garage/UpgradeSectionInfoView.h"
#include "game/UI/Garage/UpgradesPresenter.h"
#include "tests/game/Scenes/GarageScreensSupport.h"

namespace {

using namespace DragRacing;
using Services::GarageFilter;

class GarageScreens : public Testing::GarageScreensFixture {
protected:
    std::shared_ptr<Services::GarageService> Garage() { return App<Services::GarageService>(); }
    UI::GaragePresenter* GarageWindow() { return runtime.FindObjectOfType<UI::GaragePresenter>(true); }
    UI::UpgradesPresenter* UpgradesWindow() { return runtime.FindObjectOfType<UI::UpgradesPresenter>(true); }
    // The cars of the garage's list rows, top to bottom.
    std::vector<std::shared_ptr<Cars::CarData>> Rows()
    {
        auto* list = Testing::UiDriver::Find("CarList")->GetComponent<UI::CarDataListView>();
        std::vector<std::shared_ptr<Cars::CarData>> cars;
        for (std::size_t i = 0; i < list->RowCount(); ++i) cars.push_back(list->RowAt(i)->DataModel()->Data);
        return cars;
    }
    static std::string Text(const char* name)
    {
        auto* object = Testing::UiDriver::Find(name);
        return object ? object->GetComponent<Engine::TextLabel>()->Text : "<none>";
    }
    static bool Active(const char* name)
    {
        auto* object = Testing::UiDriver::Find(name);
        return object && object->ActiveInHierarchy();
    }
    Cars::UpgradeCategory Shown() { return UpgradesWindow()->SelectedCategory().value_or(Cars::UpgradeCategory::Engine); }
    std::int32_t Level(Cars::UpgradeCategory category) { return Garage()->SelectedCar()->Upgrades->Get(category).Level; }
    // The price of the selected car's next step of the category, in coins.
    float NextCoinPrice(Cars::UpgradeCategory category)
    {
        const auto* step = Garage()->SelectedCar()->CarEntity->CarUpgradesData->Get(category, Level(category));
        return step ? static_cast<float>(step->PaymentData.Prices.front().Amount) : -1;
    }
};

// The list follows the sort button through its whole cycle, and the button's face follows it.
TEST_F(GarageScreens, TheSortButtonCyclesTheOrdersAndResortsTheList)
{
    ASSERT_TRUE(started);
    Veteran({1, 3, 7, 2}); // Pico (D), Strada (B), Bolt City (D), Vento GTR (C)
    // Closed, the window waits switched off in the pool, its controls grouped for the window stack.
    ASSERT_FALSE(GarageWindow()->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(GarageWindow()->_interactableGroup.Get());
    ASSERT_TRUE(Click("GarageButton"));
    ASSERT_TRUE(Focused<UI::GaragePresenter>());
    ASSERT_EQ(Garage()->Filter(), GarageFilter::PowerIndex);
    auto titles = [&] {
        std::vector<std::string> out;
        for (const auto& car : Rows()) out.push_back(car->CarEntity->CarPack->Title);
        return out;
    };
    auto powerIndexes = [&] {
        std::vector<std::int32_t> out;
        for (const auto& car : Rows()) out.push_back(car->PowerIndex());
        return out;
    };
    auto pi = powerIndexes();
    EXPECT_TRUE(std::is_sorted(pi.rbegin(), pi.rend()));
    EXPECT_TRUE(Active("Sorted by power index"));

    struct Step {
        GarageFilter filter;
        const char* face;
        std::vector<std::string> order;
    };
    const Step steps[] = {
        {GarageFilter::Class, "Sorted by class", {}},
        {GarageFilter::Alphabetically, "Sorted by name", {"Bolt City", "Pico 1.6", "Strada 30S", "Vento GTR"}},
        {GarageFilter::PowerIndex, "Sorted by power index", {}},
    };
    for (const auto& step : steps) {
        ASSERT_TRUE(Click("SortButton"));
        EXPECT_EQ(Garage()->Filter(), step.filter);
        EXPECT_TRUE(Active(step.face)) << step.face;
        EXPECT_EQ(Rows(), Garage()->GetCars(step.filter));
        if (!step.order.empty()) {
            EXPECT_EQ(titles(), step.order);
        }
    }
    // By class: B, then C, then the two D cars.
    Garage()->SetFilter(GarageFilter::Class);
    driver.Step();
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0]->CarTier(), Cars::CarTier::B);
    EXPECT_EQ(rows[1]->CarTier(), Cars::CarTier::C);
    EXPECT_EQ(rows[3]->CarTier(), Cars::CarTier::D);
}

// A tap on a card selects the car for the whole game without rebuilding the list; the back key
// closes the window.
TEST_F(GarageScreens, PickingACardSelectsThatCarAndItsDesignSlots)
{
    ASSERT_TRUE(started);
    Veteran({1, 3});
    ASSERT_TRUE(Click("GarageButton"));
    auto* window = GarageWindow();
    const auto model = window->CarsModel();
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 2u);
    const auto other = rows[0] == Garage()->SelectedCar() ? rows[1] : rows[0];
    auto* list = Testing::UiDriver::Find("CarList")->GetComponent<UI::CarDataListView>();
    ASSERT_TRUE(Click(list->RowAt(rows[0] == other ? 0 : 1)->GetGameObject()));
    EXPECT_EQ(Garage()->SelectedCar(), other);
    EXPECT_EQ(Garage()->GetSaveData().SelectedCar, 1); // the second car bought
    EXPECT_EQ(window->CarsModel(), model);
    EXPECT_EQ(model->SelectedItems, std::vector<std::shared_ptr<Cars::CarData>>{other});
    // The big card and the design slots follow the selected car.
    EXPECT_EQ(Text("SelectedCar/CarTitle"), other->CarEntity->CarPack->Title);
    auto* designs = runtime.FindObjectOfType<UI::CarDesignSelectorPresenter>(true);
    ASSERT_TRUE(designs->DesignsModel());
    EXPECT_EQ(*designs->DesignsModel()->Values(), *other->CarDesigns);

    // Slot 2 (list index 1): the car's slot moves and the slot list is rebuilt with it selected.
    if (other->CarDesigns->size() > 1) {
        ASSERT_TRUE(Click(Testing::UiDriver::Find("DesignSelector")->GetComponentsInChildren<Korrin::UI::ListItemView>()[1]->GetGameObject()));
        EXPECT_EQ(other->SelectedDesignSlot(), 1);
        EXPECT_EQ(designs->DesignsModel()->SelectedIndices, std::vector<std::int32_t>{1});
    }

    const bool done = PicturesDone(window->GetGameObject());
    driver.StepSeconds(0.3);
    ASSERT_TRUE(frames.SaveScreenshot("garage_window.png"));
    for (auto* picture : window->GetGameObject()->GetComponentsInChildren<UI::CarDesignView>(false))
        if (!picture->Shown()) ADD_FAILURE() << picture->GetGameObject()->Path();
    ASSERT_TRUE(done);
    EXPECT_TRUE(PictureDrawn(Testing::UiDriver::Find("SelectedCar/CarPicture")));
    ui.Back();
    driver.StepSeconds(0.3);
    EXPECT_FALSE(Focused<UI::GaragePresenter>());
}

// Buying a step through the window: coins taken once, level, marks, power index and badge follow.
TEST_F(GarageScreens, BuyingAStepTakesItsPriceOnceAndTheWindowFollows)
{
    ASSERT_TRUE(started);
    Veteran({1, 3});
    ASSERT_TRUE(Click("GarageButton"));
    ASSERT_TRUE(Click("ToUpgradesButton"));
    ASSERT_TRUE(Focused<UI::UpgradesPresenter>());
    ASSERT_EQ(Shown(), Cars::UpgradeCategory::Engine);
    const float price = NextCoinPrice(Cars::UpgradeCategory::Engine);
    ASSERT_GT(price, 0);
    SetAmount(1, price + 10);
    const auto car = Garage()->SelectedCar();
    const auto powerIndex = car->PowerIndex();
    EXPECT_EQ(Text("DetailLevel"), "0");
    EXPECT_TRUE(Active("PowerIndexGain") && Text("PowerIndexGain").starts_with("+"));
    auto* engineRow = Testing::UiDriver::Find("Sections")->GetComponent<UI::CategoryUpgradesListView>()->RowAt(0)->GetGameObject();
    EXPECT_TRUE(engineRow->Find("UpgradeBadge")->ActiveInHierarchy());
    auto* menuBadge = Testing::FindNamed(runtime.FindObjectOfType<UI::MainMenuScreenPresenter>(true)->GetGameObject(), "UpgradesBadge");
    ASSERT_TRUE(menuBadge);
    EXPECT_TRUE(menuBadge->ActiveSelf());

    ASSERT_TRUE(Click("PriceButton1"));
    EXPECT_EQ(Amount(1), 10);
    EXPECT_EQ(Level(Cars::UpgradeCategory::Engine), 1);
    EXPECT_GT(car->PowerIndex(), powerIndex);
    EXPECT_EQ(Text("DetailLevel"), "1");
    auto* marks = engineRow->GetComponent<UI::UpgradeSectionInfoView>();
    EXPECT_TRUE(marks->_levels[0]->IsOn());
    EXPECT_FALSE(marks->_levels[1]->IsOn());
    // Ten coins buy nothing more: the badges go.
    EXPECT_FALSE(engineRow->Find("UpgradeBadge")->ActiveInHierarchy());
    EXPECT_FALSE(menuBadge->ActiveSelf());

    // Without enough coins the step is refused and nothing is taken.
    ASSERT_TRUE(Click("PriceButton1"));
    EXPECT_EQ(Amount(1), 10);
    EXPECT_EQ(Level(Cars::UpgradeCategory::Engine), 1);

    ASSERT_TRUE(PicturesDone(UpgradesWindow()->GetGameObject()));
    ASSERT_TRUE(frames.SaveScreenshot("upgrades_window.png"));
    EXPECT_TRUE(PictureDrawn(Testing::UiDriver::Find("UpgradedCar/CarPicture")));
}

// Choosing a section shows its step; the last step of a table leaves no price button, also on
// a six-step table whose sixth step the garage does not sell.
TEST_F(GarageScreens, TheTopLevelShowsNoPriceButton)
{
    ASSERT_TRUE(started);
    Veteran({1});
    ASSERT_TRUE(Click("UpgradesButton"));
    ASSERT_TRUE(Focused<UI::UpgradesPresenter>());
    auto* list = Testing::UiDriver::Find("Sections")->GetComponent<UI::CategoryUpgradesListView>();
    ASSERT_EQ(list->RowCount(), 7u);
    ASSERT_TRUE(Click(list->RowAt(5)->GetGameObject()));
    EXPECT_EQ(Shown(), Cars::UpgradeCategory::Tires);
    EXPECT_EQ(Text("DetailTitle"), "Tires");
    EXPECT_TRUE(Active("PriceButton1"));

    auto car = Garage()->SelectedCar();
    auto& steps = car->CarEntity->CarUpgradesData->GetCategory(Cars::UpgradeCategory::Tires).Upgrades;
    ASSERT_GE(steps.size(), 5u);
    while (steps.size() < 6) steps.push_back(steps.back()); // a sixth step the garage never sells
    SetAmount(1, 10'000'000);
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(Click("PriceButton1"));
    EXPECT_EQ(Level(Cars::UpgradeCategory::Tires), 5);
    EXPECT_EQ(Text("DetailLevel"), "5");
    EXPECT_FALSE(Active("PriceButton1"));
    EXPECT_FALSE(Active("PriceButton2"));
    EXPECT_FALSE(Active("Detail/Footer"));
    EXPECT_FALSE(Active("PowerIndexGain") && list->RowAt(5)->GetGameObject()->ActiveInHierarchy() &&
                 Testing::UiDriver::Find("PowerIndexGain")->GetComponent<Engine::TextLabel>()->Enabled());
    // The sixth mark shows for a six-step table and is never lit.
    auto* marks = list->RowAt(5)->GetGameObject()->GetComponent<UI::UpgradeSectionInfoView>();
    ASSERT_TRUE(Click(list->RowAt(0)->GetGameObject()));
    ASSERT_TRUE(Click(list->RowAt(5)->GetGameObject()));
    EXPECT_TRUE(marks->_levels[4]->IsOn());
    EXPECT_FALSE(marks->_levels[5]->IsOn());
    steps.resize(5);
}

// A car arriving while a card's selection is being handled rebuilds the list once the
// selection has returned: the new list holds every car with the tapped one selected.
TEST_F(GarageScreens, ACarAddedDuringASelectionRebuildsTheListAfterIt)
{
    ASSERT_TRUE(started);
    Veteran({1, 3});
    ASSERT_TRUE(Click("GarageButton"));
    auto* window = GarageWindow();
    const auto rows = Rows();
    const auto other = rows[0] == Garage()->SelectedCar() ? rows[1] : rows[0];
    auto shop = App<Cars::CarsShopService>();
    auto pack = App<ZorvaneDatabase>()->GetCar(2)->CarPack;
    auto added = Garage()->OnSelectedCarChanged.SubscribeScoped([&](const Services::GarageService::CarPtr&) {
        if (shop->IsLocked(pack.get())) shop->UnlockPack(pack);
    });
    const auto before = window->CarsModel();
    auto* list = Testing::UiDriver::Find("CarList")->GetComponent<UI::CarDataListView>();
    ASSERT_TRUE(Click(list->RowAt(rows[0] == other ? 0 : 1)->GetGameObject()));
    EXPECT_NE(window->CarsModel(), before);
    EXPECT_EQ(Rows().size(), 3u);
    EXPECT_EQ(Garage()->SelectedCar(), other);
    EXPECT_EQ(window->CarsModel()->SelectedItems, std::vector<std::shared_ptr<Cars::CarData>>{other});
}

} // namespace
