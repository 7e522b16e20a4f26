/*
 * Drives the first-car window, the C-class prompt, a single shop card and the message toast the
 * way a player would meet them. A purchase has two halves: the shop takes the price and opens the
 * shared pack window, and Confirm() then puts the car into the garage, where it becomes the
 * selected one. The tests start the first half by a click or by calling the shop, and read the
 * outcome from the garage, the wallet, the tags and the active state of the card's objects. Frames
 * are stepped in between so that windows and rows can catch up.
 */
#include <gtest/gtest.h>

#include "engine/render/FrameRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/Core/TagID.h"
#include "game/Scenes/FirstCarWindowsUi.h"
#include "game/UI/FirstCar/BuyCClassCarPresenter.h"
#include "game/UI/FirstCar/BuyFirstCarPresenter.h"
#include "game/UI/InfoMessagePresenter.h"
#include "game/UI/InfoMessageView.h"
#include "game/UI/RegisterIngoMessage.h"
#include "game/UI/Shop/CarShopOfferListView.h"
#include "game/UI/Shop/CarShopOfferPresenter.h"
#include "game/UI/Shop/CarShopOfferView.h"
#include "game/UI/Shop/PricePresenter.h"
#include "game/UI/Shop/PriceView.h"
#include "game/UI/FirstCar/BuyCClassCarView.h"
#include "tests/game/Services/EconomyWorld.h"

namespace {

using namespace DragRacing;
using Korrin::Architecture::AppServiceLocator;
using Korrin::Architecture::ServiceLocatorScope;

class FirstCarPrompts : public Testing::EconomyWorld {
protected:
    void SetUp() override
    {
        // The windows are built under the pool and looked up with inactive objects included,
        // because they are not open yet. The callback is set before initialization, so a start of
        // the first race merely raises firstRaces.
        Scenes::BuildFirstCarWindows(*pool, rpg.get());
        first = pool->GetComponentInChildren<UI::BuyFirstCarPresenter>(true);
        cClass = pool->GetComponentInChildren<UI::BuyCClassCarPresenter>(true);
        first->_startFirstRace = [this] { ++firstRaces; };
        first->InvokeInitialization(AppServiceLocator::Instance());
        cClass->InvokeInitialization(AppServiceLocator::Instance());
    }

    // Works for either window type. The extra template keyword is required because the type of the
    // object depends on W.
    template <class W>
    Korrin::UI::ListView<Services::CarShopOffer>* Cards(W* window)
    {
        return window->GetGameObject()->template GetComponentInChildren<UI::Shop::CarShopOfferListView>(true);
    }
    // Gives null when the list returns no row for the index, so callers check the result before
    // using it.
    UI::Shop::CarShopOfferPresenter* Card(Korrin::UI::ListView<Services::CarShopOffer>* list, size_t index)
    {
        auto* row = list->RowAt(index);
        return row ? row->GetGameObject()->GetComponent<UI::Shop::CarShopOfferPresenter>() : nullptr;
    }
    // Sends a real click to the middle of the button instead of raising its event, so the button's
    // place on screen and its visibility are tested too. The frame afterwards lets the click take
    // effect.
    void ClickBuy(UI::Shop::CarShopOfferPresenter* card)
    {
        auto* button = card->GetGameObject()->Find("Available/BuyButton");
        // A button hidden by itself or by a parent could not receive the click, so this stops the
        // helper early with a clear failure.
        ASSERT_TRUE(button && button->ActiveInHierarchy());
        auto rect = button->GetComponent<Engine::RectTransform>()->WorldRect();
        Click(rect.Center().x, rect.Center().y);
        Step();
    }
    std::string TitleOf(UI::Shop::CarShopOfferPresenter* card)
    {
        return card->GetGameObject()->Find("Car/CarTitle")->GetComponent<Engine::TextLabel>()->Text;
    }

    UI::BuyFirstCarPresenter* first = nullptr;
    UI::BuyCClassCarPresenter* cClass = nullptr;
    int firstRaces = 0;
};

// A new player without coins takes a start car for nothing; choosing it starts the first race once.
TEST_F(FirstCarPrompts, TheFirstCarIsTakenWithoutCoinsAndStartsTheFirstRaceOnce)
{
    // Created before the window opens, to be ready for the screenshot taken once the rows are
    // filled.
    Engine::FrameRenderer frames(Runtime());
    manager->Open(first, true);
    Step(2);
    auto* list = Cards(first);
    // One card is expected for each start car id, so the window must neither drop a car nor list
    // one twice.
    ASSERT_EQ(list->RowCount(), Cars::CarsShopService::START_CAR_IDS.size());
    for (size_t i = 0; i < list->RowCount(); ++i) {
        auto* card = Card(list, i);
        ASSERT_TRUE(card && card->Offer());
        // Comparing with the pack's title is not enough: two empty texts would be equal too, hence
        // the separate check for an empty title.
        EXPECT_EQ(TitleOf(card), card->Offer()->Pack->Title);
        EXPECT_FALSE(TitleOf(card).empty());
        EXPECT_TRUE(card->GetGameObject()->Find("Parameters")->ActiveSelf()) << "a car shows its parameters";
    }
    ASSERT_TRUE(frames.SaveScreenshot("first_car_window.png"));
    // No coins were given, so the purchase below can succeed only if it costs nothing.
    EXPECT_EQ(Held(coins), 0);

    // The second card and not the first, so a window that ignored the choice and gave the first
    // car would fail the pack comparison.
    auto* chosen = Card(list, 1);
    ClickBuy(chosen);
    ASSERT_TRUE(IsOpen(packWindow));
    // The car enters the garage and is selected only now, and that first selection is what starts
    // the race.
    Confirm(packWindow);
    ASSERT_EQ(garage->Cars().size(), 1u);
    EXPECT_EQ(garage->SelectedCar()->CarEntity->CarPack, chosen->Offer()->Pack);
    EXPECT_EQ(Held(coins), 0);
    EXPECT_EQ(firstRaces, 1);
    // The card follows the tags: the car is now owned.
    EXPECT_TRUE(chosen->GetGameObject()->Find("Owned")->ActiveSelf());
    EXPECT_FALSE(chosen->GetGameObject()->Find("Available")->ActiveSelf());

    // Clearing the selection and choosing the same car again makes a second change of selection,
    // which must leave the counter at 1.
    garage->SelectCar(nullptr);
    garage->SelectCar(garage->Cars().front());
    EXPECT_EQ(firstRaces, 1) << "only the first selection starts the race";
}

TEST_F(FirstCarPrompts, TheCClassPromptMarksItselfShownAndSelectsTheBoughtCarClosingOnlyWhenFocused)
{
    const auto shown = rpg->GetTagByEntityID(Korrin::RPG::Generated::TagID::Tutorial_BuyCClassCarShowed);
    ASSERT_TRUE(shown);
    // Plenty of both currencies, so that no purchase in this test can fail for lack of money.
    Give(coins, 1e7f);
    Give(gems, 1e5f);
    manager->Open(cClass, true);
    Step(2);
    EXPECT_TRUE(tags->HasTag(shown.get()));
    EXPECT_EQ(Cards(cClass)->RowCount(), shop->GetCClassCarsOffer().size());
    // Its view lists what it is given as cards.
    auto starterModel = std::make_shared<Korrin::UI::ListDataModel<Services::CarShopOffer>>(
        std::make_shared<std::vector<Services::CarShopOffer>>(shop->GetStartCarsOffer()), nullptr);
    // The view is given the start cars directly, past its presenter, so the row count must now
    // follow this model and not the C-class offers.
    cClass->GetGameObject()->GetComponent<UI::BuyCClassCarView>()->SetCarOffers(starterModel);
    EXPECT_EQ(Cards(cClass)->RowCount(), starterModel->Items.size());
    // Kept for the whole test because Buy is given pointers to its elements. Two are needed, one
    // for each purchase below.
    const auto starters = shop->GetStartCarsOffer();
    ASSERT_GE(starters.size(), 2u);

    // A car bought while another window is on top: selected, and the prompt stays.
    auto* onTop = MakeWindow<Testing::WindowA>("OnTop", 0);
    manager->Open(onTop, true);
    Step();
    // No callback is passed, which Buy accepts. The prompt has lost the focus to the other window,
    // so it selects the new car but stays open.
    shop->Buy(&starters[0], -1, nullptr);
    Confirm(packWindow);
    ASSERT_EQ(garage->Cars().size(), 1u);
    EXPECT_EQ(garage->SelectedCar(), garage->Cars().back());
    EXPECT_TRUE(IsOpen(cClass));

    // Shown again while focused: the new car is selected and the prompt closes.
    manager->CloseFocusedWindow({}, true);
    manager->CloseFocusedWindow({}, true);
    Step();
    ASSERT_FALSE(IsOpen(cClass));
    // Removed so that finding the tag after the next opening proves that it was set again and not
    // left over.
    tags->RemoveTag(shown);
    manager->Open(cClass, true);
    Step(2);
    EXPECT_TRUE(tags->HasTag(shown.get())) << "marked every time it is shown";
    shop->Buy(&starters[1], -1, nullptr);
    Confirm(packWindow);
    ASSERT_EQ(garage->Cars().size(), 2u);
    EXPECT_EQ(garage->SelectedCar()->CarEntity->CarPack, starters[1].Pack);
    EXPECT_FALSE(IsOpen(cClass));
}

// The card's buy controls: one per price, the rest hidden; the price index reaches the shop.
TEST_F(FirstCarPrompts, ACarCardShowsOnePriceAndBuyButtonPerPrice)
{
    // Kept inactive while its prices and buttons are wired up, and switched on just before
    // initialization.
    auto* object = Engine::GameObject::Create("Card", canvasObject);
    object->SetActive(false);
    auto* view = object->AddComponent<UI::Shop::CarShopOfferView>();
    std::vector<Engine::Button*> buttons;
    std::vector<Engine::Image*> fills;
    // A price and a buy button belong together by their position in the two lists, so both are
    // appended in the same pass. The fill is white while the price can be paid and red while it
    // cannot.
    for (int i = 0; i < 2; ++i) {
        auto* priceObject = Engine::GameObject::Create("Price", object);
        auto* priceView = priceObject->AddComponent<UI::Shop::PriceView>();
        fills.push_back(priceObject->AddComponent<Engine::Image>());
        priceView->_amountStateColorFill = fills.back();
        priceView->_normal = Engine::Color::White();
        priceView->_missing = Engine::Color(1, 0, 0, 1);
        auto* price = priceObject->AddComponent<UI::Shop::PricePresenter>();
        view->_prices.emplace_back(price);
        auto* button = Make<Engine::Image>("Buy", object, 0, i * 50.0f, 100, 40)->GetGameObject()->AddComponent<Engine::Button>();
        view->_buyButtons.emplace_back(button);
        buttons.push_back(button);
    }
    auto* card = object->AddComponent<UI::Shop::CarShopOfferPresenter>();
    // Handing the price presenters over as nested ones matters because only the card itself is
    // initialized below.
    for (auto& price : view->_prices) card->_nestedPresenters.emplace_back(price.Get());
    object->SetActive(true);
    card->InvokeInitialization(AppServiceLocator::Instance());

    Services::CarShopOffer offer;
    offer.Pack = shop->GetPack(21);
    // Two alternative prices, 100 coins or 5 gems, so both rows must show, with the gems at index
    // 1.
    offer.PriceOverride = Korrin::RPG::Items::PaymentData{{{coins, 100}, {gems, 5}}, Korrin::RPG::Items::PaymentPriceType::Selectable};
    card->SetData(offer);
    EXPECT_TRUE(view->_prices[0]->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(view->_prices[1]->GetGameObject()->ActiveSelf());
    EXPECT_EQ(view->_prices[1]->Price()->Amount, 5);
    // The change is made to the test's own offer and has to be handed over again. One price is
    // left, so the second row and its button are hidden.
    offer.PriceOverride->Prices.pop_back();
    card->SetData(offer);
    EXPECT_TRUE(view->_prices[0]->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(view->_prices[1]->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(buttons[1]->GetGameObject()->ActiveSelf());

    // Without coins the buy does nothing; with them the first price is taken. The price shows
    // as missing exactly while the wallet holds less.
    EXPECT_EQ(fills[0]->Color, Engine::Color(1, 0, 0, 1));
    buttons[0]->OnClick.Raise();
    EXPECT_FALSE(IsOpen(packWindow));
    // 150 coins cover the price of 100 and the fill turns white. The purchase leaves 50, which is
    // below 100 again, so the fill goes back to red without new data being set.
    Give(coins, 150);
    EXPECT_EQ(fills[0]->Color, Engine::Color::White());
    buttons[0]->OnClick.Raise();
    EXPECT_TRUE(IsOpen(packWindow));
    EXPECT_EQ(Held(coins), 50);
    EXPECT_EQ(fills[0]->Color, Engine::Color(1, 0, 0, 1));
}

class Toast : public Testing::EconomyWorld {};

TEST_F(Toast, TheRegisteredToastFadesANewMessageFromTheStartAndIsSkippedOnceGone)
{
    auto* toast = Scenes::BuildInfoMessage(*canvasObject);
    toast->InvokeInitialization(AppServiceLocator::Instance());
    auto* task = Engine::GameObject::Create("RegisterIngoMessage")->AddComponent<UI::RegisterIngoMessage>();
    task->Activate(); // none set: the first toast found
    auto* view = toast->GetGameObject()->GetComponent<UI::InfoMessageView>();
    auto* group = toast->GetGameObject()->GetComponent<Engine::CanvasGroup>();
    // Looks the label up on each call, so it returns the text of that moment.
    const auto text = [&] { return toast->GetGameObject()->Find("Message")->GetComponent<Engine::TextLabel>()->Text; };

    ASSERT_TRUE(UI::InfoMessagePresenter::TryShowMessage(std::make_shared<Engine::LocalizedString>("No advertisement")));
    Step();
    EXPECT_EQ(text(), "No advertisement");
    // One second in, the toast is still fully visible, which makes the restart below meaningful.
    Driver().StepSeconds(1);
    EXPECT_FLOAT_EQ(group->Alpha, 1);
    // A second message restarts the curve.
    ASSERT_TRUE(UI::InfoMessagePresenter::TryShowMessage(std::make_shared<Engine::LocalizedString>("Try again later")));
    EXPECT_EQ(text(), "Try again later");
    // No frame has passed since the second message, so both its text and the curve's starting
    // alpha are set within the call itself.
    EXPECT_FLOAT_EQ(group->Alpha, view->_alphaAnimationCurve.Evaluate(0));
    // Half a second beyond the duration, so the curve has surely reached its end.
    Driver().StepSeconds(view->_animationDuration + 0.5);
    EXPECT_FLOAT_EQ(group->Alpha, 0);

    // The destruction is given a frame to take effect. After that a message must be refused with
    // false instead of reaching the destroyed toast.
    Engine::GameObject::Destroy(toast->GetGameObject());
    Step();
    EXPECT_FALSE(UI::InfoMessagePresenter::TryShowMessage(std::make_shared<Engine::LocalizedString>("gone")));
}

} // namespace
