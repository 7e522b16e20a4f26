// The shop and refill windows played as a player does: from the hub's buttons, through the tabs,
// a pack's detail window and its claim window, and the fuel refill window.
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/MainLoop.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "framework/RPG/AccountActor.h"
#include "framework/RPG/InventoryComponent.h"
#include "framework/RPG/ItemsGameDatabase.h"
#include "framework/RPG/RPGAttributesComponent.h"
#include "framework/RPG/RPGTagsComponent.h"
#include "framework/UI/WindowManager.h"
#include "game/Cars/CarsShopService.h"
#include "game/Database/ZorvaneDatabase.h"
#include "game/Scenes/GameScenes.h"
#include "game/Scenes/SceneNames.h"
#include "game/Services/FuelService.h"
#include "game/UI/CarDesignPartDataListView.h"
#include "game/UI/CarParameterListView.h"
#include "game/UI/CarParameterView.h"
#include "game/UI/Claim/ClaimPackPresenter.h"
#include "game/UI/ClaimViews/ClaimPackView.h"
#include "game/UI/Refill/RefillFuelPresenter.h"
#include "game/UI/Shop/CarPackDetailPresenter.h"
#include "game/UI/Shop/CarPackDetailView.h"
#include "game/UI/Shop/CarPackListItemPresenter.h"
#include "game/UI/Shop/CarPacksCollectionPresenter.h"
#include "game/UI/Shop/CarPacksCollectionView.h"
#include "game/UI/Shop/CarPartPresenter.h"
#include "game/UI/Shop/CarPartView.h"
#include "game/UI/Shop/CarPacksShopPresenter.h"
#include "game/UI/Shop/CarPacksShopView.h"
#include "game/UI/Shop/CarShopOfferListItemPresenter.h"
#include "game/UI/Shop/CarShopOfferPresenter.h"
#include "game/UI/Shop/CarShopOfferView.h"
#include "game/UI/Shop/PricePresenter.h"
#include "game/UI/Shop/CarsShopPresenter.h"
#include "game/UI/Shop/CarsShopSectionPresenter.h"
#include "game/UI/Shop/CarsShopView.h"
#include "game/UI/Shop/ShopSectionInfoView.h"
#include "game/UI/Shop/SimpleShopSectionPresenter.h"
#include "tests/game/Scenes/MenuStart.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/UiDriver.h"

namespace {

using DragRacing::ShopSections;
using Korrin::Architecture::AppServiceLocator;
using Korrin::Architecture::ServiceLocatorScope;
using namespace DragRacing::UI;

constexpr int CoinsId = 1, GemsId = 3, PicoPackTag = 21; // Pico: class D, 8,000 coins
constexpr int VentoPackTag = 27;                          // Vento: class C, 30,000 coins or 150 gems

// Starts the game to the menu for each test and keeps the shop's windows and the account's
// components at hand. The helpers click through the user interface and report failure as false or
// null, so a test can assert each stage. Amounts are set straight in the inventory, which spares a
// test from earning them.
class ShopWindowTest : public Testing::EngineFixture {
protected:
    // A constructor can't use fatal assertions, so a failed start shows in started and in null
    // pointers. Tests assert started first, because the helpers use the windows and components
    // without checking them.
    ShopWindowTest() : frames(Runtime())
    {
        DragRacing::Scenes::RegisterGameScenes(Runtime());
        Runtime().LoadScene(DragRacing::Scenes::LoaderScene);
        started = Testing::StepUntilMenu(Runtime(), Driver());
        ui.Seconds(0.5); // the screen fader uncovers the screen
        // The windows are looked up once while still closed, so inactive objects have to be part
        // of the search.
        shopWindow = Runtime().FindObjectOfType<Shop::CarsShopPresenter>(true);
        detail = Runtime().FindObjectOfType<Shop::CarPackDetailPresenter>(true);
        claim = Runtime().FindObjectOfType<Claim::ClaimPackPresenter>(true);
        shop = AppServiceLocator::Instance().Get<DragRacing::Cars::CarsShopService>(ServiceLocatorScope::Application);
        auto actor = AppServiceLocator::Instance().Get<Korrin::RPG::AccountActor>(ServiceLocatorScope::Application);
        // The three components hang on the account actor. Without an actor they stay null instead
        // of failing here.
        inventory = actor ? actor->GetComponentFromLocator<Korrin::RPG::Items::InventoryComponent>() : nullptr;
        tags = actor ? actor->GetComponentFromLocator<Korrin::RPG::RPGTagsComponent>() : nullptr;
        attributes = actor ? actor->GetComponentFromLocator<Korrin::RPG::RPGAttributesComponent>() : nullptr;
    }
    // Runs before this class's members and the base fixture are destroyed, so the runtime is still
    // whole when the application ends.
    ~ShopWindowTest() override { Engine::MainLoop::Shutdown(Runtime()); }

    static Korrin::UI::WindowManager* Windows() { return Korrin::UI::WindowManager::Existing(); }
    // Gives null when the item database isn't registered.
    std::shared_ptr<Korrin::RPG::Items::ItemEntity> Item(int id) const
    {
        auto items = AppServiceLocator::Instance().Get<Korrin::RPG::Items::ItemsGameDatabase>(ServiceLocatorScope::Application);
        return items ? items->GetItemByEntityID(id) : nullptr;
    }
    // The inventory counts in floats, which is why the tests compare amounts with a float
    // tolerance.
    float Held(int id) const { return inventory->GetAmount(Item(id).get()); }
    // Puts or takes just the difference, so the result doesn't depend on what a new account starts
    // with. With 500 held, a target of 20,000 puts 19,500 and a target of 30 takes 470. An equal
    // amount changes nothing. The two frames let what is on screen follow the new amount.
    void SetHeld(int id, float amount)
    {
        const float held = Held(id);
        if (amount > held) inventory->Put({Item(id), nullptr, 0, amount - held}, nullptr);
        if (amount < held) inventory->Take(Item(id), held - amount, nullptr, nullptr);
        ui.Frames(2);
    }
    // Owning a pack means that the account carries the pack's ID as a tag. An unknown pack, or one
    // without an ID, counts as not owned.
    bool Owns(int packTag) const
    {
        auto pack = shop->GetPack(packTag);
        return pack && pack->ID && tags->HasTag(pack->ID.get());
    }
    bool Focused(Korrin::UI::IWindowPresenter* window) { return Windows()->IsFocused(window); }
    // Opens the shop from the hub as a player does. The half second after the focus arrives gives
    // the window time to settle before a test clicks in it or takes a picture. It passes also when
    // the focus never came, and the result is still false.
    bool OpenShop()
    {
        if (!ui.Click("ShopButton")) return false;
        const bool opened = ui.Until([&] { return Focused(shopWindow); }, 60);
        ui.Seconds(0.5);
        return opened;
    }
    // Limits the search to one window, since names such as "ConfirmButton" or "Title" can occur in
    // others.
    Engine::GameObject* In(Engine::Component* window, const std::string& name) const
    {
        return Testing::FindNamed(window->GetGameObject(), name);
    }
    // The tab whose title reads the text, in the given row.
    Engine::GameObject* Tab(const std::string& row, const std::string& title) const
    {
        // A row that isn't found gives an empty list of labels below, so the method ends with null
        // instead of failing.
        auto* tabs = In(shopWindow, row);
        for (auto* label : tabs ? tabs->GetComponentsInChildren<Engine::TextLabel>() : std::vector<Engine::TextLabel*>{})
            if (label->Text == title && label->GetGameObject()->Name() == "Title") return label->GetGameObject()->Parent();
        return nullptr;
    }
    // The view sits on the same object as the presenter.
    Shop::CarsShopView* ShopView() const { return shopWindow->GetGameObject()->GetComponent<Shop::CarsShopView>(); }
    // The Cars section's card of the pack.
    Engine::GameObject* CarCard(int packTag) const
    {
        // Finds the card through its title, then climbs to the card object around it. Only the
        // cards the section holds at that moment can be found, so a pack of another class needs
        // its class tab clicked first, as Vento does.
        auto* section = ShopView()->_carsShopSection.Get();
        auto pack = shop->GetPack(packTag);
        for (auto* label : section->GetGameObject()->GetComponentsInChildren<Engine::TextLabel>())
            if (label->GetGameObject()->Name() == "Title" && pack && label->Text == pack->Title) {
                // A title may lie several levels below its card, so the climb goes on to the root
                // if need be. A matching title outside a card is passed over and the search
                // continues.
                for (auto* at = label->GetGameObject(); at; at = at->Parent())
                    if (at->Name() == "CarOfferCard") return at;
            }
        return nullptr;
    }
    // Opens the detail window of the pack from its card in the Cars section (class D).
    bool OpenPicoDetail()
    {
        // No class tab is clicked, because the section opens on class D for a new player and Pico
        // is in that class.
        if (!OpenShop() || !ui.Click(Tab("SectionTabs", "Cars"))) return false;
        ui.Frames(3);
        auto* card = CarCard(PicoPackTag);
        if (!card || !ui.Click(card)) return false;
        // A click on the card doesn't focus the window in the same frame, so up to 60 frames are
        // allowed for it.
        const bool opened = ui.Until([&] { return Focused(detail); }, 60);
        ui.Seconds(0.5);
        return opened;
    }
    // The three taps that open a new pack, then the content's fly-in until the window closes.
    bool OpenClaimedPack()
    {
        for (int tap = 0; tap < 3; ++tap) {
            if (!ui.Click(In(claim, "ConfirmButton"))) return false;
            ui.Frames(2);
        }
        return ui.Until([&] { return !Windows()->IsOpened(claim); }, 600);
    }

    Engine::FrameRenderer frames;
    // The driver comes from the base fixture, which is complete before this member is built.
    Testing::UiDriver ui{Driver()};
    bool started = false;
    // These windows belong to the scene and the components further down to the actor. The fixture
    // only points at them, and none may be used after the shutdown.
    Shop::CarsShopPresenter* shopWindow = nullptr;
    Shop::CarPackDetailPresenter* detail = nullptr;
    Claim::ClaimPackPresenter* claim = nullptr;
    std::shared_ptr<DragRacing::Cars::CarsShopService> shop;
    Korrin::RPG::Items::InventoryComponent* inventory = nullptr;
    Korrin::RPG::RPGTagsComponent* tags = nullptr;
    Korrin::RPG::RPGAttributesComponent* attributes = nullptr;
};

} // namespace

// Walks through the main tabs and checks which section each brings up, then that a chosen class
// isn't remembered once the Cars section has been left.
TEST_F(ShopWindowTest, TheHubOpensTheShopOnBestAndEachTabShowsItsDefaultSection)
{
    ASSERT_TRUE(started);
    ASSERT_NE(shopWindow, nullptr);
    ASSERT_TRUE(OpenShop());
    auto* view = ShopView();
    auto* best = view->_bestShopSection.Get();
    EXPECT_EQ(view->CurrentSection(), best);
    EXPECT_EQ(best->CurrentCategory, ShopSections::Featured); // the content has a featured offer
    ASSERT_TRUE(frames.SaveScreenshot("shop_window.png"));

    // Paint and Decals share one section object, so the pointer alone can't tell them apart; the
    // check of the section's content after the loop does that. BEST comes last to show that the
    // first section can be returned to.
    struct Case {
        const char* tab;
        Korrin::Architecture::MVP::Presenter* section;
    } cases[] = {{"Cars", view->_carsShopSection.Get()}, {"Paint", view->_simpleShopSection.Get()},
                 {"Decals", view->_simpleShopSection.Get()}, {"BEST", best}};
    for (const auto& c : cases) {
        // The title is matched letter for letter, hence the capitals in BEST.
        ASSERT_TRUE(ui.Click(Tab("SectionTabs", c.tab))) << c.tab;
        ui.Frames(3);
        EXPECT_EQ(view->CurrentSection(), c.section) << c.tab;
    }
    EXPECT_EQ(view->_carsShopSection->CurrentCategory, ShopSections::TierD); // no campaign wins yet
    // The simple section is hidden by now, since BEST was clicked last, and still holds Decals,
    // the last content it was given.
    EXPECT_EQ(view->_simpleShopSection->Section(), ShopSections::Decals);
    ASSERT_TRUE(ui.Click(Tab("SectionTabs", "Wheels")));
    ui.Seconds(0.5);
    ASSERT_TRUE(frames.SaveScreenshot("shop_wheels_section.png"));
    for (auto [tab, file] : {std::pair{"Paint", "shop_paint_section.png"}, std::pair{"Cockpits", "shop_cockpits_section.png"}}) {
        ASSERT_TRUE(ui.Click(Tab("SectionTabs", tab)));
        ui.Seconds(0.5);
        ASSERT_TRUE(frames.SaveScreenshot(file));
    }

    // A class sub-tab left on C comes back on the default class when the section shows again.
    ASSERT_TRUE(ui.Click(Tab("SectionTabs", "Cars")));
    ui.Frames(3);
    auto* classTabs = Testing::FindNamed(view->_carsShopSection->GetGameObject(), "CategoryTabs");
    auto tabsOf = classTabs->GetComponentsInChildren<Engine::Button>();
    ASSERT_EQ(tabsOf.size(), 3u); // X, C, D
    // The tabs come in the order X, C, D, so index 1 is class C. The size check above keeps the
    // index valid.
    ASSERT_TRUE(ui.Click(tabsOf[1]->GetGameObject()));
    ui.Frames(2);
    EXPECT_EQ(view->_carsShopSection->CurrentCategory, ShopSections::TierC);
    // Going to Paint hides the Cars section, and the reset is looked for when it shows again.
    ASSERT_TRUE(ui.Click(Tab("SectionTabs", "Paint")));
    ui.Frames(2);
    ASSERT_TRUE(ui.Click(Tab("SectionTabs", "Cars")));
    ui.Frames(3);
    EXPECT_EQ(view->_carsShopSection->CurrentCategory, ShopSections::TierD);

    ui.Back();
    EXPECT_TRUE(ui.Until([&] { return !Windows()->IsOpened(shopWindow); }, 60));
}

// Follows one purchase through its stages: coins leave on Buy, ownership comes after the claim,
// and nothing in between undoes or repeats either. The amounts are 20,000 before and 20,000 -
// 8,000 = 12,000 from the payment on.
TEST_F(ShopWindowTest, APackBoughtForCoinsIsPaidOnceAndGrantedAfterTheTapsWhileBackIsIgnored)
{
    ASSERT_TRUE(started);
    SetHeld(CoinsId, 20000);
    // The ownership checks below mean something only if the new account starts without the pack.
    ASSERT_FALSE(Owns(PicoPackTag));
    ASSERT_TRUE(OpenPicoDetail());
    ASSERT_EQ(detail->Pack(), shop->GetPack(PicoPackTag));
    ASSERT_TRUE(frames.SaveScreenshot("pack_detail_window.png"));
    // A car's pack shows the car's stock figures, one bar each, instead of a parts block.
    auto* detailView = detail->GetGameObject()->GetComponent<Shop::CarPackDetailView>();
    EXPECT_TRUE(detailView->_carInfoParent->ActiveSelf());
    EXPECT_FALSE(detailView->_partsParent->ActiveSelf());
    auto* figures = detailView->_parametersPresenter.Get();
    ASSERT_TRUE(figures && figures->GetGameObject()->ActiveInHierarchy());
    EXPECT_EQ(figures->GetGameObject()->GetComponent<CarParameterListView>()->RowCount(), 4u);
    // Counts active rows only. The inactive template the rows are made from would bring the number
    // to five if it were drawn.
    EXPECT_EQ(figures->GetGameObject()->GetComponentsInChildren<CarParameterView>(false).size(), 4u) << "the row template is not drawn";

    // A double tap on Buy: one payment, one claim.
    auto* buy = In(detail, "BuyButton");
    ASSERT_TRUE(ui.Click(buy));
    // The result is ignored on purpose: the first click may already have brought up the claim
    // window or taken the button away, and either is fine. What counts is the balance below, where
    // a second payment would leave 4,000.
    ui.Click(buy);
    ASSERT_TRUE(ui.Until([&] { return Focused(claim); }, 60));
    EXPECT_FLOAT_EQ(Held(CoinsId), 12000);

    // Paid for: neither the back key nor a second claim-window close takes it away.
    ui.Seconds(0.5);
    ui.Back();
    ui.Seconds(0.5);
    // Back must leave the claim in front, because the coins are already gone while the pack isn't
    // granted yet.
    EXPECT_TRUE(Focused(claim));
    EXPECT_FALSE(Owns(PicoPackTag));
    ASSERT_TRUE(ui.Click(In(claim, "ConfirmButton")));
    ui.Frames(2);
    ASSERT_TRUE(frames.SaveScreenshot("claim_pack_window.png"));
    // The counter is read after the first of three taps. It also shows that the back key wasn't
    // counted as a tap.
    EXPECT_EQ(claim->GetGameObject()->GetComponent<Claim::ClaimPackView>()->OpenClickCounter(), 1);
    ASSERT_TRUE(ui.Click(In(claim, "ConfirmButton")));
    ui.Frames(2);
    ASSERT_TRUE(ui.Click(In(claim, "ConfirmButton")));
    // The last tap starts the showing of the content, and the window closes by itself after it.
    // That takes longer than an ordinary close, hence 600 frames.
    ASSERT_TRUE(ui.Until([&] { return !Windows()->IsOpened(claim); }, 600));

    EXPECT_TRUE(Owns(PicoPackTag));
    // The balance is checked again because granting the pack must not charge a second time.
    EXPECT_FLOAT_EQ(Held(CoinsId), 12000);
    ui.Seconds(0.5);
    // The detail window shows it owned: no buy block; the card in the list shows its owned mark.
    EXPECT_FALSE(In(detail, "Buy")->ActiveSelf());
    // The detail window may or may not still be open here. An unconditional back could close the
    // shop, whose card is checked next.
    if (Windows()->IsOpened(detail)) ui.Back();
    ui.Seconds(0.5);
    // Looked up again after the purchase, so the check reads the card that the list shows now.
    auto* card = CarCard(PicoPackTag);
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->Find("Owned")->ActiveSelf());
}

// 7,999 is one coin short of the price of 8,000, so the test stands right at the limit. The button
// can still be clicked, and the refusal is seen in what doesn't happen.
TEST_F(ShopWindowTest, TooFewCoinsRefuseTheBuyAndTakeNothing)
{
    ASSERT_TRUE(started);
    SetHeld(CoinsId, 7999);
    ASSERT_TRUE(OpenPicoDetail());
    ASSERT_TRUE(ui.Click(In(detail, "BuyButton")));
    ui.Seconds(0.5);
    EXPECT_FALSE(Windows()->IsOpened(claim));
    EXPECT_FLOAT_EQ(Held(CoinsId), 7999);
    EXPECT_FALSE(Owns(PicoPackTag));
}

// Starts from an empty tank, 30 gems and a used-up ad counter, so one window shows the ad limit, a
// refill that can be paid and one that can't.
TEST_F(ShopWindowTest, TheFuelWindowRefillsForCurrencyAndShowsTheAdLimit)
{
    ASSERT_TRUE(started);
    auto fuel = AppServiceLocator::Instance().Get<DragRacing::Services::FuelService>(ServiceLocatorScope::Application);
    auto* window = Runtime().FindObjectOfType<Refill::RefillFuelPresenter>(true);
    ASSERT_TRUE(fuel && window);
    // Consuming exactly the current amount leaves zero, whatever a new player starts with.
    fuel->ConsumeFuel(fuel->Current(), true);
    // A refill takes 25 gems, so 30 pays for one and leaves 5, too few for a second.
    SetHeld(GemsId, 30);
    auto* counter = attributes->GetAttributeByEntityID(DragRacing::Services::FuelService::AdRefillCounterID);
    ASSERT_NE(counter, nullptr);
    counter->SetBaseValue(5);
    // Setting the base alone isn't relied on: the recalculation brings the attribute's current
    // value in line before the window reads it.
    attributes->RecalculateAttribute(counter);
    // A new player's fuel is unlimited, so the hub's fuel button opens nothing yet.
    ASSERT_TRUE(fuel->Unlimited());
    // Opened through the window manager, so the test doesn't depend on the hub's button.
    Windows()->Open<Refill::RefillFuelPresenter>(true);
    ASSERT_TRUE(ui.Until([&] { return Focused(window); }, 60));
    ui.Seconds(0.5);
    ASSERT_TRUE(frames.SaveScreenshot("refill_fuel_window.png"));
    EXPECT_EQ(In(window, "AdUses")->GetComponent<Engine::TextLabel>()->Text, "5/5");
    // At 5 of 5 uses the ad button is locked, while the currency button beside it still works.
    EXPECT_FALSE(In(window, "AdRefillButton")->GetComponent<Engine::Button>()->Interactable());
    EXPECT_EQ(In(window, "CurrencyAmount")->GetComponent<Engine::TextLabel>()->Text, "+10");
    // An empty tank: the countdown's empty state, and the stock as a bar.
    EXPECT_TRUE(In(window, "Empty")->ActiveSelf());
    EXPECT_FALSE(In(window, "Next")->ActiveSelf());
    EXPECT_TRUE(In(window, "Progress")->ActiveSelf());
    EXPECT_FALSE(In(window, "Values")->ActiveSelf());

    ASSERT_TRUE(ui.Click(In(window, "CurrencyRefillButton")));
    ui.Frames(3);
    // The tank goes from 0 to 10, the "+10" the window offered, and the gems from 30 to 5.
    EXPECT_EQ(fuel->Current(), 10);
    EXPECT_FLOAT_EQ(Held(GemsId), 5);
    EXPECT_TRUE(In(window, "Next")->ActiveSelf());
    EXPECT_FALSE(In(window, "Empty")->ActiveSelf());
    // 10 of 10 fills the whole bar.
    EXPECT_FLOAT_EQ(In(window, "Fill")->GetComponent<Engine::Image>()->FillAmount(), 1.0f);
    // The next refill can't be paid: the button does nothing.
    ASSERT_TRUE(ui.Click(In(window, "CurrencyRefillButton")));
    ui.Frames(3);
    // Neither side of the trade may move: 5 gems don't cover 25, so fuel and gems both stay as
    // they were and the window stays open.
    EXPECT_EQ(fuel->Current(), 10);
    EXPECT_FLOAT_EQ(Held(GemsId), 5);
    EXPECT_TRUE(Focused(window));
    // Above the maximum the stock reads as figures.
    inventory->Put({Item(7), nullptr, 0, 2}, nullptr);
    // The two units go straight into the inventory, which lets the stock pass its maximum: 10 + 2
    // = 12, shown as "12/10". A bar can't show more than full, so figures take its place.
    ui.Frames(2);
    EXPECT_TRUE(In(window, "Values")->ActiveSelf());
    EXPECT_EQ(In(window, "Values")->GetComponent<Engine::TextLabel>()->Text, "12/10");
    EXPECT_FALSE(In(window, "Progress")->ActiveSelf());
}

// Checks that the collection has a row for each pack in the catalogue and that a tap on a row acts
// as a button, with no selection left behind.
TEST_F(ShopWindowTest, TheHubsCollectionListsEveryPackAndATapOpensItsDetailWithNothingLeftSelected)
{
    ASSERT_TRUE(started);
    auto* collection = Runtime().FindObjectOfType<Shop::CarPacksCollectionPresenter>(true);
    ASSERT_NE(collection, nullptr);
    ASSERT_TRUE(ui.Click("CollectionButton"));
    ASSERT_TRUE(ui.Until([&] { return Focused(collection); }, 60));
    ui.Seconds(1.5); // the car pictures come
    ASSERT_TRUE(frames.SaveScreenshot("pack_collection_window.png"));
    // The model's items and the rows on screen share one order, so index 1 means the same pack in
    // both.
    const auto& model = collection->PacksListDataModel();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->Items.size(), shop->PackCollection()->Packs.size());

    // The second card (the list starts with the cars' packs), twice: the detail each time.
    auto rows = In(collection, "Packs")->GetComponentsInChildren<Shop::CarPackListItemPresenter>();
    ASSERT_GE(rows.size(), 2u);
    // The second round is the real check of the selection: a row still selected from the first tap
    // might not answer to another one.
    for (int tap = 0; tap < 2; ++tap) {
        ASSERT_TRUE(ui.Click(rows[1]->GetGameObject())) << tap;
        ASSERT_TRUE(ui.Until([&] { return Focused(detail); }, 60)) << tap;
        EXPECT_EQ(detail->Pack(), model->Items[1]->Data);
        EXPECT_TRUE(model->SelectedItems.empty());
        ui.Seconds(0.5);
        ui.Back();
        // Back returns the focus to the collection below, and the next tap has to wait for that.
        ASSERT_TRUE(ui.Until([&] { return Focused(collection); }, 60)) << tap;
        ui.Seconds(0.5);
    }
    ui.Back();
    EXPECT_TRUE(ui.Until([&] { return !Windows()->IsOpened(collection); }, 60));
}

// Checks what a car's card shows in the shop, then the window its packs button opens. Pico, with
// one price, and Vento, with two, cover both price layouts.
TEST_F(ShopWindowTest, ACarCardsPacksButtonOpensTheCarsOfferWithOneOfferPerExpansionPack)
{
    ASSERT_TRUE(started);
    auto* expansions = Runtime().FindObjectOfType<Shop::CarPacksShopPresenter>(true);
    ASSERT_NE(expansions, nullptr);
    ASSERT_TRUE(OpenShop());
    ASSERT_TRUE(ui.Click(Tab("SectionTabs", "Cars")));
    ui.Seconds(1.5);
    ASSERT_TRUE(frames.SaveScreenshot("shop_cars_section.png"));
    auto* card = CarCard(PicoPackTag);
    ASSERT_NE(card, nullptr);
    // One price widget and buy button per price: Pico sells for coins only.
    auto shownPrices = [](Engine::GameObject* offerCard) {
        std::vector<std::string> amounts;
        for (auto* price : offerCard->GetComponentsInChildren<Shop::PricePresenter>())
            if (auto* amount = price->GetGameObject()->Find("Amount"))
                amounts.push_back(amount->GetComponent<Engine::TextLabel>()->Text + (price->GetGameObject()->Find("BuyButton") ? "" : " no button"));
        return amounts;
    };
    EXPECT_EQ(shownPrices(card), std::vector<std::string>{"8,000"});
    // The car's stock figures as parameter bars, one per parameter.
    auto* bars = card->GetComponent<Shop::CarShopOfferView>()->_parametersPresenter.Get();
    ASSERT_TRUE(bars && bars->GetGameObject()->ActiveInHierarchy());
    EXPECT_EQ(bars->GetGameObject()->GetComponent<CarParameterListView>()->RowCount(), 4u);
    EXPECT_EQ(bars->GetGameObject()->GetComponentsInChildren<CarParameterView>(false).size(), 4u) << "the row template is not drawn";
    // Its one expansion pack as a small pack card; the second thumbnail stays hidden.
    const auto& thumbnails = card->GetComponent<Shop::CarShopOfferView>()->_expansionPackThumbnails;
    // The card has room for two thumbnails and Pico has one expansion pack, so the second place is
    // the unused one.
    ASSERT_EQ(thumbnails.size(), 2u);
    EXPECT_TRUE(thumbnails[0]->GetGameObject()->ActiveInHierarchy());
    EXPECT_EQ(thumbnails[0]->Data(), shop->GetPack(PicoPackTag)->ExpansionPacks[0]);
    EXPECT_FALSE(thumbnails[1]->GetGameObject()->ActiveSelf());
    // Vento (class C) sells for coins or gems: two prices, each with its button.
    auto classTabs = Testing::FindNamed(ShopView()->_carsShopSection->GetGameObject(), "CategoryTabs")->GetComponentsInChildren<Engine::Button>();
    ASSERT_EQ(classTabs.size(), 3u); // X, C, D
    // Index 1 is class C, where Vento is sold. Its card can't be found before this click.
    ASSERT_TRUE(ui.Click(classTabs[1]->GetGameObject()));
    ui.Frames(3);
    auto* vento = CarCard(VentoPackTag);
    ASSERT_NE(vento, nullptr);
    EXPECT_EQ(shownPrices(vento), (std::vector<std::string>{"30,000", "150"}));
    // Leaving the Cars section and coming back puts it on class D again, which brings back Pico's
    // card after the look at class C.
    ASSERT_TRUE(ui.Click(Tab("SectionTabs", "Paint")));
    ui.Frames(2);
    ASSERT_TRUE(ui.Click(Tab("SectionTabs", "Cars")));
    ui.Seconds(0.5);
    card = CarCard(PicoPackTag);
    ASSERT_NE(card, nullptr);
    // Searched inside Pico's card, since other cards can have a button of the same name.
    ASSERT_TRUE(ui.Click(Testing::FindNamed(card, "PacksButton")));
    ASSERT_TRUE(ui.Until([&] { return Focused(expansions); }, 60));
    ui.Seconds(1.5);
    ASSERT_TRUE(frames.SaveScreenshot("expansion_packs_window.png"));
    auto pico = shop->GetPack(PicoPackTag);
    auto* main = expansions->GetGameObject()->GetComponent<Shop::CarPacksShopView>()->_mainOffer.Get();
    ASSERT_TRUE(main && main->Offer());
    // Compares the pack objects themselves, not their titles, so the offer must refer to the very
    // pack the shop service holds.
    EXPECT_EQ(main->Offer()->Pack, pico);
    const auto& offers = expansions->ExpansionOffers();
    ASSERT_NE(offers, nullptr);
    // With the check for an empty list below, this keeps the first entry of both lists valid for
    // the comparison that follows.
    ASSERT_EQ(offers->Items.size(), pico->ExpansionPacks.size());
    ASSERT_FALSE(offers->Items.empty());
    EXPECT_EQ(offers->Items[0]->Data.Pack, pico->ExpansionPacks[0]);
    // The body kit needs the car: not for sale while the car isn't owned.
    auto rows = In(expansions, "ExpansionOffers")->GetComponentsInChildren<Shop::CarShopOfferListItemPresenter>();
    ASSERT_FALSE(rows.empty());
    EXPECT_TRUE(rows[0]->GetGameObject()->Find("Unavailable")->ActiveSelf());
    ui.Back();
    // Back goes one window down, to the shop, and not to the hub.
    EXPECT_TRUE(ui.Until([&] { return Focused(shopWindow); }, 60));
}

// Follows the parts of a pack from the collection's cards to the detail window, and the pictures
// from being taken to being given back. Paints are shown as colour swatches and other parts as
// pictures, so both kinds are checked.
TEST_F(ShopWindowTest, APacksCardFillsItsLayoutsTilesPairwiseWithSwatchesAndPictures)
{
    ASSERT_TRUE(started);
    auto* collection = Runtime().FindObjectOfType<Shop::CarPacksCollectionPresenter>(true);
    ASSERT_TRUE(ui.Click("CollectionButton"));
    ASSERT_TRUE(ui.Until([&] { return Focused(collection); }, 60));
    ui.Seconds(1);
    auto rows = In(collection, "Packs")->GetComponentsInChildren<Shop::CarPackListItemPresenter>();
    // Finds the row by its pack's title and returns the tiles on its card. Rows without data are
    // skipped, and an unknown title gives an empty list, which the size check then reports.
    auto tilesOf = [&](const std::string& title) {
        for (auto* row : rows)
            if (row->DataModel() && row->DataModel()->Data && row->DataModel()->Data->Title == title)
                return row->GetGameObject()->GetComponentsInChildren<Shop::CarPartPresenter>();
        return std::vector<Shop::CarPartPresenter*>{};
    };
    auto cars = AppServiceLocator::Instance().Get<DragRacing::ZorvaneDatabase>(ServiceLocatorScope::Application);
    ASSERT_NE(cars, nullptr);

    // A pack's title and the number of tiles its parts fill.
    struct Case {
        const char* pack;
        size_t filled; // of the layout's four tiles
    } cases[] = {{"Pico body kit", 4}, {"Street paints", 3}, {"Stripes", 2}, {"Classic rims", 1}};
    for (const auto& c : cases) {
        auto pack = std::find_if(shop->PackCollection()->Packs.begin(), shop->PackCollection()->Packs.end(),
                                 [&](const auto& p) { return p->Title == c.pack; });
        ASSERT_NE(pack, shop->PackCollection()->Packs.end()) << c.pack;
        const auto tiles = tilesOf(c.pack);
        ASSERT_EQ(tiles.size(), 4u) << c.pack; // one layout instance on the card
        // Tiles fill from the front in the order of the parts, and the rest hold null. For "Street
        // paints" tiles 0 to 2 have parts 0 to 2 and tile 3 is empty.
        for (size_t i = 0; i < tiles.size(); ++i)
            EXPECT_EQ(tiles[i]->Data(), i < c.filled ? (*pack)->Parts[i] : nullptr) << c.pack << " tile " << i;
    }
    // A paint swatch in its palette's colour; a rim's picture from the sprite cache.
    const auto paints = tilesOf("Street paints");
    DragRacing::Cars::CarColor first;
    ASSERT_TRUE(cars->Art.ColorPalette->TryGet(paints[0]->Data()->ColorPaletteID, first));
    const auto* swatch = paints[0]->GetGameObject()->GetComponent<Shop::CarPartView>()->_image.Get();
    EXPECT_EQ(swatch->Color, Engine::Color(first.r, first.g, first.b, first.a));
    // A swatch is just a colour, so its tile takes no picture. The rim's tile below holds one.
    EXPECT_EQ(paints[0]->AcquiredCount(), 0u);
    const auto rims = tilesOf("Classic rims");
    EXPECT_EQ(rims[0]->AcquiredCount(), 1u);
    EXPECT_NE(rims[0]->GetGameObject()->GetComponent<Shop::CarPartView>()->_image->Sprite, nullptr);

    auto* list = collection->GetGameObject()->GetComponent<Shop::CarPacksCollectionView>()->_carPacksList.Get();
    // Scrolled into view for the picture, and also because the click on this row further down goes
    // by screen position.
    list->ScrollToItem(shop->GetPack(57)); // the paints
    ui.Frames(3);
    ASSERT_TRUE(frames.SaveScreenshot("pack_collection_parts.png"));

    // The paints' detail window lists the swatches, not the parts' pictures.
    for (auto* row : rows)
        if (row->DataModel()->Data == shop->GetPack(57)) {
            ASSERT_TRUE(ui.Click(row->GetGameObject()));
        }
    ASSERT_TRUE(ui.Until([&] { return Focused(detail); }, 60));
    ui.Seconds(0.5);
    ASSERT_TRUE(frames.SaveScreenshot("pack_detail_parts.png"));
    auto* detailView = detail->GetGameObject()->GetComponent<Shop::CarPackDetailView>();
    EXPECT_TRUE(detailView->_colorListPresenter->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(detailView->_partsListPresenter->GetGameObject()->ActiveSelf());
    auto* swatches = detailView->_colorListPresenter->GetGameObject()->GetComponent<DragRacing::UI::CarDesignPartDataListView>();
    // The row count matches the three filled tiles on the same pack's card.
    ASSERT_EQ(swatches->RowCount(), 3u); // three paints, one thumbnail each
    EXPECT_EQ(swatches->RowAt(0)->DataModel()->Data, shop->GetPack(57)->Parts[0]);
    // More parts than the row's width holds: each gets its thumbnail and the row scrolls.
    const auto& packs = shop->PackCollection()->Packs;
    auto kit = *std::find_if(packs.begin(), packs.end(), [](const auto& p) { return p->Title == "Pico body kit"; });
    // A copy, so that adding parts doesn't change the catalogue's own pack.
    auto many = std::make_shared<DragRacing::Cars::CarPackData>(*kit);
    // Repeats the first three parts at the end. The source is the original's list, not the one
    // being grown, so its iterators stay valid.
    many->Parts.insert(many->Parts.end(), kit->Parts.begin(), kit->Parts.begin() + 3);
    // Changes the pack while the window is open, so the same view has to swap its swatches for
    // thumbnails.
    detail->SetPack(many);
    ui.Seconds(0.5);
    ASSERT_TRUE(frames.SaveScreenshot("pack_detail_many_parts.png"));
    EXPECT_FALSE(detailView->_colorListPresenter->GetGameObject()->ActiveSelf());
    ASSERT_TRUE(detailView->_partsListPresenter->GetGameObject()->ActiveSelf());
    auto* thumbnails = detailView->_partsListPresenter->GetGameObject()->GetComponent<DragRacing::UI::CarDesignPartDataListView>();
    // The kit has six parts, and three repeats make nine.
    ASSERT_EQ(thumbnails->RowCount(), 9u);
    // Rows 6, 7 and 8 are the repeats of parts 0, 1 and 2, so the last row shows part 2.
    EXPECT_EQ(thumbnails->RowAt(8)->DataModel()->Data, kit->Parts[2]);
    ui.Back();
    ASSERT_TRUE(ui.Until([&] { return Focused(collection); }, 60));

    // A closed window gives its pictures back.
    ui.Back();
    ASSERT_TRUE(ui.Until([&] { return !Windows()->IsOpened(collection); }, 60));
    ui.Frames(2);
    // The rim's tile held one picture while the window was open. The tile itself still exists
    // after the close, so its count can be read.
    EXPECT_EQ(rims[0]->AcquiredCount(), 0u);
}

// Measures each tab's title at the size it would be drawn at and compares the width with the
// label's own box, so a title too long for its tab fails by name.
TEST_F(ShopWindowTest, EveryTabTitleIsSetWholeWithinItsTab)
{
    ASSERT_TRUE(started);
    ASSERT_TRUE(OpenShop());
    ASSERT_TRUE(ui.Click(Tab("SectionTabs", "Cars"))); // the class sub-tabs as well
    ui.Frames(3);
    auto& text = Engine::TextRenderer::Current();
    int titles = 0;
    for (auto* tab : shopWindow->GetGameObject()->GetComponentsInChildren<Shop::ShopSectionInfoView>()) {
        auto* label = tab->_title.Get();
        // Labels without text have nothing to measure and don't count towards the total.
        if (!label || label->Text.empty()) continue;
        auto* rect = label->GetGameObject()->GetComponent<Engine::RectTransform>();
        const Engine::Rect box(0, 0, rect->SizeDelta.x, rect->SizeDelta.y);
        // A copy of the style, so the fitted size is used for measuring and the label on screen
        // keeps its own.
        Engine::TextStyle set = label->Style;
        set.FontSize = text.FittedSize(label->Text, label->Style, box);
        EXPECT_LE(text.Measure(label->Text, set, 0).x, box.width) << label->Text;
        ++titles;
    }
    // Guards against a loop that found nothing and so passed without a check: 9 + 3 = 12 titles
    // are the least expected.
    EXPECT_GE(titles, 12); // nine tabs and three classes
}
