/*
 * Builds two pack windows from layout helpers and wires their views, lists and presenters by hand.
 * Both follow the same order: WindowPanel creates the panel and sets the window presenter, the
 * list and its parts are connected, the children are registered as nested views and presenters,
 * and FinishWindow comes last. Each list view is given a row template, a content object for the
 * rows, and the scroll view and layout group that CardRow set up. In the collection window a whole
 * row is tapped, while the expansion window leaves tapping to the buttons on its cards.
 */
#include "game/Scenes/PackWindowsUi.h"

#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollView.h"
#include "framework/UI/CloseAction.h"
#include "framework/UI/ListItemView.h"
#include "game/Scenes/CarWidgetsLayout.h"
#include "game/Scenes/LayoutKit.h"
#include "game/Scenes/ShopWindowsUi.h"
#include "game/UI/Shop/CarPackListItemPresenter.h"
#include "game/UI/Shop/CarPackListPresenter.h"
#include "game/UI/Shop/CarPackListView.h"
#include "game/UI/Shop/CarPacksCollectionPresenter.h"
#include "game/UI/Shop/CarPacksCollectionView.h"
#include "game/UI/Shop/CarPacksShopPresenter.h"
#include "game/UI/Shop/CarPacksShopView.h"
#include "game/UI/Shop/CarShopOfferListItemPresenter.h"
#include "game/UI/Shop/CarShopOfferListPresenter.h"
#include "game/UI/Shop/CarShopOfferListView.h"
#include "game/UI/Shop/CarShopOfferPresenter.h"

namespace DragRacing::Scenes {

namespace {

using Engine::GameObject;
using Layout::Box;
using MvpPresenter = Korrin::Architecture::MVP::Presenter;
using MvpView = Korrin::Architecture::MVP::View;
using namespace UI::Shop;

constexpr float WindowWidth = 1820, WindowHeight = 1020;
constexpr float PackWidth = 320, PackHeight = 460;

// A row of cards that scrolls sideways, clipped to its area; returns the content.
GameObject* CardRow(GameObject* area)
{
    // The builders below read the ScrollView from this area and the HorizontalLayoutGroup from the
    // returned content, so CardRow has to run before they connect a list view.
    area->AddComponent<Engine::RectMask>();
    return CarWidgets::ScrollColumn(area, 2 * Style::Gap, true);
}

// A pack card on a tappable row: a tap selects the row, which opens the pack's detail window.
CarPackListItemPresenter* PackRow(GameObject* parent)
{
    // The row is 320 by 460 and its card 304 by 444, which leaves an 8-unit rim of the row's own
    // panel showing on every side.
    auto* row = Layout::Panel("PackRow", parent, 0, 0, PackWidth, PackHeight, Style::Raised);
    auto* card = PackCard("Pack", row, 0, 0, PackWidth - 16, PackHeight - 16);
    auto* button = row->AddComponent<Engine::Button>();
    button->TargetGraphic = row->GetComponent<Engine::Image>();
    row->AddComponent<Korrin::UI::ListItemView>()->_button = button;
    auto* item = row->AddComponent<CarPackListItemPresenter>();
    item->_packPresenter = card;
    // The template itself is switched off so that it doesn't show up as an extra, empty card.
    row->SetActive(false);
    return item;
}

// The collection may be null: the menu passes nullptr when there is no shop service. It is handed
// to the window presenter as it is.
void BuildCollectionWindow(GameObject& pool, std::shared_ptr<Cars::CarPackCollection> collection)
{
    CarPacksCollectionPresenter* window = nullptr;
    auto* panel = Layout::WindowPanel("CarPacksCollectionWindow", pool, WindowWidth, WindowHeight, "Collection", window);
    window->_collection = std::move(collection);
    auto* view = panel->AddComponent<CarPacksCollectionView>();
    Layout::Label("Hint", panel, 0, WindowHeight / 2 - 120, WindowWidth - 200, 40, "Every car and part pack. Tap one to see what it holds.",
                  Style::BodySize, Style::DimText);
    // The area is 60 taller than a card (460 + 60 = 520), leaving 30 units free above and below
    // the row.
    auto* area = Box("Packs", panel, 0, -30, WindowWidth - 2 * Style::Padding, PackHeight + 60);
    auto* content = CardRow(area);
    auto* listView = area->AddComponent<CarPackListView>();
    // The template's parent is the area, not the content, so the content's layout group doesn't
    // place it among the rows.
    listView->_itemTemplate = PackRow(area);
    listView->_itemsParent = content;
    listView->_scrollRect = area->GetComponent<Engine::ScrollView>();
    listView->_layoutGroup = content->GetComponent<Engine::HorizontalLayoutGroup>();
    auto* list = area->AddComponent<CarPackListPresenter>();
    list->_interactions = Korrin::UI::Interations::Select; // the window deselects at once
    view->_carPacksList = list;
    view->_nestedViews = {Engine::Ref<MvpView>(listView)};
    window->_nestedPresenters = {Engine::Ref<MvpPresenter>(list)};
    Korrin::UI::CloseAction* close = nullptr;
    Layout::CloseButton(panel, WindowWidth / 2 - 140, WindowHeight / 2 - 50, close, "Close", 220, 64);
    Layout::FinishWindow(panel, window);
}

// Puts one main offer card on the left and a scrolling row of further offers to its right.
void BuildExpansionPacksWindow(GameObject& pool)
{
    CarPacksShopPresenter* window = nullptr;
    auto* panel = Layout::WindowPanel("CarPacksShopWindow", pool, WindowWidth, WindowHeight, "Expansion packs", window);
    auto* view = panel->AddComponent<CarPacksShopView>();
    // Positions count from the panel's centre: -1820 / 2 + 260 puts the card at x = -650.
    auto* main = CarOfferCard(panel, -WindowWidth / 2 + 260, -40);
    view->_mainOffer = main;

    // With a width of 1820 - 600 = 1220 centred on x = 220, the row spans -390 to 830.
    auto* area = Box("ExpansionOffers", panel, 220, -40, WindowWidth - 600, 760);
    auto* content = CardRow(area);
    auto* listView = area->AddComponent<CarShopOfferListView>();
    listView->_itemTemplate = CarOfferRow(area, false);
    listView->_itemsParent = content;
    listView->_scrollRect = area->GetComponent<Engine::ScrollView>();
    listView->_layoutGroup = content->GetComponent<Engine::HorizontalLayoutGroup>();
    auto* list = area->AddComponent<CarShopOfferListPresenter>();
    list->_interactions = Korrin::UI::Interations::None; // its cards are bought through their buttons
    view->_expansionOffers = list;
    view->_nestedViews = {Engine::Ref<MvpView>(listView)};
    // The main card and the list are siblings under the window presenter, so both must be
    // registered here.
    window->_nestedPresenters = {Engine::Ref<MvpPresenter>(main), Engine::Ref<MvpPresenter>(list)};
    Korrin::UI::CloseAction* close = nullptr;
    Layout::CloseButton(panel, WindowWidth / 2 - 140, WindowHeight / 2 - 50, close, "Close", 220, 64);
    Layout::FinishWindow(panel, window);
}

} // namespace

void BuildPackWindows(GameObject& pool, std::shared_ptr<Cars::CarPackCollection> collection)
{
    BuildCollectionWindow(pool, std::move(collection));
    BuildExpansionPacksWindow(pool);
}

} // namespace DragRacing::Scenes
