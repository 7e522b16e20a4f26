/*
 * Builds the two windows that offer a new player a car, and the short message that fades in at the
 * top of the screen. Both car windows come from the CarPrompt template, which differs only in its
 * presenter and view types, its texts and whether the price is ignored. CarPrompt makes an
 * OfferList, and that makes a single OfferCard as the template for its rows. Presenters are nested
 * along the same path, from the card's car and parameters up through the list to the window. The
 * message stands apart and is returned to the caller.
 */
#include "game/Scenes/FirstCarWindowsUi.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/RectTransform.h"
#include "framework/RPG/RPGGameDatabase.h"
#include "framework/UI/CloseAction.h"
#include "game/Core/TagID.h"
#include "game/Scenes/CarWidgetsLayout.h"
#include "game/Scenes/LayoutKit.h"
#include "game/UI/CarDataPresenter.h"
#include "game/UI/CarDataView.h"
#include "game/UI/FirstCar/BuyCClassCarPresenter.h"
#include "game/UI/FirstCar/BuyCClassCarView.h"
#include "game/UI/FirstCar/BuyFirstCarPresenter.h"
#include "game/UI/FirstCar/BuyFirstCarView.h"
#include "game/UI/InfoMessagePresenter.h"
#include "game/UI/InfoMessageView.h"
#include "game/UI/Shop/CarShopOfferListItemPresenter.h"
#include "game/UI/Shop/CarShopOfferListPresenter.h"
#include "game/UI/Shop/CarShopOfferListView.h"
#include "game/UI/Shop/CarShopOfferPresenter.h"
#include "game/UI/Shop/CarShopOfferView.h"

namespace DragRacing::Scenes {

namespace {

using Engine::GameObject;
using Layout::Box;
using Layout::Label;
using MvpPresenter = Korrin::Architecture::MVP::Presenter;

// The list is sized for three cards: two gaps between them and one at each end make the four gaps.
// Three cards of 340 take 1020 units plus those gaps; more cards than three would run past the
// window's sides.
constexpr float CardWidth = 340, CardHeight = 400, ListWidth = 3 * CardWidth + 4 * Style::Gap, WindowHeight = 700;

// One car offer card, the list's row template: the car, its parameters, its state and the
// button that takes it.
UI::Shop::CarShopOfferListItemPresenter* OfferCard(GameObject* parent, bool ignorePrice, const std::string& action)
{
    auto* card = Layout::Panel("OfferCard", parent, 0, 0, CardWidth, CardHeight, Style::Raised);
    auto* view = card->AddComponent<UI::Shop::CarShopOfferView>();

    auto* carObject = Box("Car", card, 0, 120, CardWidth - 2 * Style::Padding, 130);
    auto* carView = carObject->AddComponent<UI::CarDataView>();
    carView->_title = Layout::Number("CarTitle", carObject, 0, 30, CardWidth - 2 * Style::Padding, 50, "", Style::HeadingSize);
    carView->_tier = Layout::Number("CarTier", carObject, -80, -30, 80, 60, "", Style::NumberSize * 0.8f, Style::Currency);
    Label("PowerIndexCaption", carObject, 40, -14, 140, 24, "Power index", Style::SmallSize * 0.8f, Style::DimText);
    carView->_powerIndex = Layout::Number("CarPowerIndex", carObject, 40, -44, 140, 40, "", Style::HeadingSize);
    auto* car = carObject->AddComponent<UI::CarDataPresenter>();
    // The card's view is given the presenter of its car area, and the same presenter is nested in
    // the offer below.
    view->_carPackPresenter = car;

    auto* parameters = CarWidgets::CompactParameterList(card, 0, -30, CardWidth - 2 * Style::Padding);
    view->_parametersPresenter = parameters;
    // The parameter list's view sits on the same object as its presenter and is looked up by the
    // base View type, so its exact class does not matter here.
    view->_nestedViews.emplace_back(parameters->GetGameObject()->GetComponent<Korrin::Architecture::MVP::View>());

    // By pack state: not yet available, for the taking, already owned.
    auto* unavailable = Label("Unavailable", card, 0, -CardHeight / 2 + 44, CardWidth - 40, 60, "Not available", Style::BodySize,
                              Style::LockedText)->GetGameObject();
    // The buy button is a child of this box, so it disappears together with the state and cannot
    // be pressed on a car that is owned or not available.
    auto* locked = Box("Available", card, 0, -CardHeight / 2 + 44, CardWidth - 40, 60);
    auto* owned = Label("Owned", card, 0, -CardHeight / 2 + 44, CardWidth - 40, 60, "Owned", Style::ButtonSize, Style::Claimable)->GetGameObject();
    owned->GetComponent<Engine::TextLabel>()->Style.Bold = true;
    // The order must stay as in the comment above. All three sit at the same spot, y = -200 + 44 =
    // -156, and would cover each other if more than one were on.
    view->_packStates = {unavailable, locked, owned};
    view->_buyButtons = {Layout::Button("BuyButton", locked, 0, 0, CardWidth - 2 * Style::Padding, Style::ButtonHeight, action,
                                        Layout::ButtonKind::Main)};

    auto* offer = card->AddComponent<UI::Shop::CarShopOfferPresenter>();
    // Passed down from the window: true for the free first car, false where the player has to pay.
    offer->_ignorePrice = ignorePrice;
    offer->_nestedPresenters = {Engine::Ref<MvpPresenter>(car), Engine::Ref<MvpPresenter>(parameters)};
    auto* row = card->AddComponent<UI::Shop::CarShopOfferListItemPresenter>();
    row->_presenter = offer;
    // The template itself must not appear among the offers, so it is switched off.
    card->SetActive(false);
    return row;
}

// The cards side by side, made from one template.
UI::Shop::CarShopOfferListPresenter* OfferList(GameObject* panel, bool ignorePrice, const std::string& action)
{
    auto* root = Box("Offers", panel, 0, -10, ListWidth, CardHeight + 2 * Style::Gap);
    auto* content = Layout::Filled("Content", root);
    auto* layout = content->AddComponent<Engine::HorizontalLayoutGroup>();
    layout->Spacing = Style::Gap;
    layout->Padding = {Style::Gap, Style::Gap, Style::Gap, Style::Gap};
    layout->Alignment = Engine::ChildAlignment::MiddleCenter;
    // The group only places the cards. With control and expansion off they keep their own 340 by
    // 400, and one or two cards stay centred instead of being stretched across the list.
    layout->ChildControlWidth = layout->ChildControlHeight = false;
    layout->ChildForceExpandWidth = layout->ChildForceExpandHeight = false;
    auto* view = root->AddComponent<UI::Shop::CarShopOfferListView>();
    view->_layoutGroup = layout;
    // The template hangs under the root and not under the content, which keeps it out of the
    // layout group.
    view->_itemTemplate = OfferCard(root, ignorePrice, action);
    view->_itemsParent = content;
    auto* list = root->AddComponent<UI::Shop::CarShopOfferListPresenter>();
    // The cards cannot be selected; a car is taken with the button on its card.
    list->_interactions = Korrin::UI::Interations::None;
    return list;
}

// Builds one prompt window. Window is the presenter type and is created by WindowPanel, which
// fills in the pointer; View is added to the same panel here. The list is linked twice, its view
// under the window's view and its presenter under the window's presenter, and both links have to
// exist before FinishWindow.
template <class Window, class View>
Window* CarPrompt(const char* name, GameObject& pool, const std::string& title, const std::string& hint, bool ignorePrice,
                  const std::string& action)
{
    Window* window = nullptr;
    GameObject* panel = Layout::WindowPanel(name, pool, ListWidth + 2 * Style::Padding, WindowHeight, title, window);
    Label("Hint", panel, 0, WindowHeight / 2 - 110, ListWidth, 40, hint, Style::BodySize, Style::DimText);
    auto* view = panel->AddComponent<View>();
    auto* list = OfferList(panel, ignorePrice, action);
    view->_shopOfferListPresenter = list;
    view->_nestedViews = {Engine::Ref<Korrin::Architecture::MVP::View>(list->GetGameObject()->GetComponent<UI::Shop::CarShopOfferListView>())};
    Korrin::UI::CloseAction* close = nullptr;
    // The height adds half the button to one padding, so the button's lower edge lies exactly one
    // padding above the window's bottom.
    Layout::CloseButton(panel, ListWidth / 2 - 100, -WindowHeight / 2 + Style::Padding + Style::ButtonHeight / 2, close, "Later");
    window->_nestedPresenters = {Engine::Ref<MvpPresenter>(list)};
    Layout::FinishWindow(panel, window);
    return window;
}

} // namespace

void BuildFirstCarWindows(GameObject& windowPool, const Korrin::RPG::RPGGameDatabase* rpg)
{
    // A new player has no coins: the start car is free.
    CarPrompt<UI::BuyFirstCarPresenter, UI::BuyFirstCarView>("BuyFirstCarWindow", windowPool, "Choose your first car",
                                                            "Pick the car you start your career with.", true, "Take this car");
    auto* cClass = CarPrompt<UI::BuyCClassCarPresenter, UI::BuyCClassCarView>(
        "BuyCClassCarWindow", windowPool, "Step up to class C", "Faster cars for the races ahead.", false, "Buy");
    // Only the class C window gets a tag, and only with a database; a null database still builds
    // both windows.
    if (rpg) cClass->_buyCClassCarShowed = rpg->GetTagByEntityID(Korrin::RPG::Generated::TagID::Tutorial_BuyCClassCarShowed);
}

// The toast hangs from the middle of the canvas's top edge, 120 units down, so it keeps that place
// at any screen height.
UI::InfoMessagePresenter* BuildInfoMessage(GameObject& canvas)
{
    auto* toast = Layout::Anchored("InfoMessage", &canvas, {0.5f, 1}, {0, -120}, {900, 72});
    Layout::Rounded(toast, Style::Sunken)->RaycastTarget = false;
    auto* group = toast->AddComponent<Engine::CanvasGroup>();
    group->Alpha = 0;
    // The toast lies over the windows even while it is invisible, so it must let clicks through to
    // them.
    group->BlocksRaycasts = false;
    auto* text = Label("Message", toast, 0, 0, 860, 64, "", Style::BodySize);
    auto* view = toast->AddComponent<UI::InfoMessageView>();
    // The localised text goes on the label's own object, and the view is given this component
    // instead of the label.
    view->_message = text->GetGameObject()->AddComponent<Engine::LocalizedText>();
    view->_canvasGroup = group;
    // In quickly, held, then out: three seconds in all.
    view->_alphaAnimationCurve = Engine::Curve({{0, 0, 0, 0}, {0.25f, 1, 0, 0}, {2.5f, 1, 0, 0}, {3, 0, 0, 0}});
    // Equal to the time of the curve's last key. Change both together, or the fade would no longer
    // end with the animation.
    view->_animationDuration = 3;
    return toast->AddComponent<UI::InfoMessagePresenter>();
}

} // namespace DragRacing::Scenes
