/*
 * Builds the shop window and the pack detail window in code, along with the car offer cards, pack
 * cards, part layouts and price tags they are made of. A builder here usually puts a view and its
 * presenter on one object, stores the child widgets in the view's fields and adds the child
 * presenters to _nestedPresenters, so a new child has to be entered in both. Lists get a single
 * inactive template (a tab, offer card or part tile) plus a separate content object for their
 * rows. Nothing is filled in here: texts and most images start empty and are set through the wired
 * fields. Within a window the panel comes first, then its parts, then the wiring, and FinishWindow
 * last.
 */
#include "game/Scenes/ShopWindowsUi.h"

#include <algorithm>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "framework/RPG/UI/ItemEntityPresenter.h"
#include "framework/RPG/UI/ItemEntityView.h"
#include "framework/RPG/UI/ItemPresenter.h"
#include "framework/RPG/UI/ItemView.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "framework/UI/CloseAction.h"
#include "framework/UI/ListItemView.h"
#include "game/Database/ZorvaneDatabase.h"
#include "game/Scenes/CarWidgetsLayout.h"
#include "game/Scenes/LayoutKit.h"
#include "game/UI/CarDataPresenter.h"
#include "game/UI/CarDataView.h"
#include "game/UI/CarDesignPartDataListItemPresenter.h"
#include "game/UI/CarDesignPartDataListPresenter.h"
#include "game/UI/CarDesignPartDataListView.h"
#include "game/UI/CarTierPresenter.h"
#include "game/UI/CarTierView.h"
#include "game/UI/Shop/BestShopSectionView.h"
#include "game/UI/Shop/CarPackDetailPresenter.h"
#include "game/UI/Shop/CarPackDetailView.h"
#include "game/UI/Shop/CarPackLayoutPresenter.h"
#include "game/UI/Shop/CarPackLayoutView.h"
#include "game/UI/Shop/CarPackPresenter.h"
#include "game/UI/Shop/CarPartPresenter.h"
#include "game/UI/Shop/CarPartView.h"
#include "game/UI/Shop/CarPackView.h"
#include "game/UI/Shop/CarShopOfferListItemPresenter.h"
#include "game/UI/Shop/CarShopOfferListView.h"
#include "game/UI/Shop/CarShopOfferPresenter.h"
#include "game/UI/Shop/CarShopOfferView.h"
#include "game/UI/Shop/CarsShopPresenter.h"
#include "game/UI/Shop/CarsShopView.h"
#include "game/UI/Shop/CategorizedShopSectionView.h"
#include "game/UI/Shop/FeatureShopOfferContentView.h"
#include "game/UI/Shop/FeaturedPackShopOfferPresenter.h"
#include "game/UI/Shop/FeaturedPackShopOfferView.h"
#include "game/UI/Shop/PackShopOfferPresenter.h"
#include "game/UI/Shop/PackShopOfferView.h"
#include "game/UI/Shop/PriceView.h"
#include "game/UI/Shop/ShopSectionInfoView.h"
#include "game/UI/Shop/ShopSectionsListItemPresenter.h"
#include "game/UI/Shop/ShopSectionsListView.h"

namespace DragRacing::Scenes {

namespace {

using Engine::GameObject;
using Layout::Box;
using Layout::Label;
using MvpPresenter = Korrin::Architecture::MVP::Presenter;
using MvpView = Korrin::Architecture::MVP::View;
using namespace UI::Shop;

// Positions are offsets from the parent's centre with y upwards. The section is 60 narrower than
// the window, so 30 stays free on either side.
constexpr float WindowWidth = 1820, WindowHeight = 1020;
constexpr float SectionWidth = 1760, SectionHeight = 760;
constexpr float CardWidth = 400, CardHeight = 560, PartTileSize = 120;

// Makes a picture that keeps its proportions and lets taps through to whatever holds it. An empty
// key skips loading and leaves the image without a sprite, which is how the cards make slots to be
// filled later. With a key, the sprite is requested at the image's height, and a failed load also
// leaves the slot empty.
Engine::Image* ArtImage(const char* name, GameObject* parent, float x, float y, float w, float h, const std::string& key)
{
    auto* image = Box(name, parent, x, y, w, h)->AddComponent<Engine::Image>();
    image->RaycastTarget = false;
    image->PreserveAspect = true;
    if (!key.empty())
        if (auto sprite = Engine::Assets::Current().LoadSprite(key, static_cast<int>(h))) image->Sprite = sprite;
    return image;
}

// A small pack card: logo strip, title, tier letter and an owned mark; clicks go to what holds it.
CarPackPresenter* PackThumbnail(GameObject* parent, float w, float h)
{
    auto* card = Box("PackThumbnail", parent, 0, 0, w, h);
    // The row that holds the thumbnails doesn't control child sizes, but the preferred size is
    // stated as well and has to match the box if either is changed.
    auto* element = card->AddComponent<Engine::LayoutElement>();
    element->PreferredWidth = w;
    element->PreferredHeight = h;
    Layout::Rounded(card, Style::Sunken)->RaycastTarget = false;
    // Only the logo, title, tier letter and owned mark are set on this view. The background, glow,
    // parts and power fields that PackCard fills stay unset, so code working on a CarPackView has
    // to cope with both shapes.
    auto* view = card->AddComponent<CarPackView>();
    view->_logo = ArtImage("Logo", card, 0, h / 2 - 16, w - 64, 22, "");
    auto* title = Layout::Number("Title", card, 0, -4, w - 16, 32, "", Style::SmallSize);
    title->Style.BestFit = true;
    // The maximum is the label's own font size, so best fit can only shrink the title, down to 0.6
    // of the small size.
    title->Style.MaxSize = title->Style.FontSize;
    title->Style.MinSize = Style::SmallSize * 0.6f;
    title->RaycastTarget = false;
    view->_title = title;
    auto* tier = Layout::Number("Tier", card, -w / 2 + 18, h / 2 - 16, 28, 24, "", Style::SmallSize * 0.7f, Style::Currency);
    tier->RaycastTarget = false;
    view->_tierLetter = tier;
    auto* owned = Layout::Number("Owned", card, 0, -h / 2 + 12, 64, 20, "OWNED", Style::SmallSize * 0.6f, Style::Claimable);
    owned->RaycastTarget = false;
    owned->GetGameObject()->SetActive(false);
    view->_ownedParent = owned->GetGameObject();
    // Starts hidden, so an offer with fewer expansion packs than thumbnails shows no blank card.
    card->SetActive(false);
    return card->AddComponent<CarPackPresenter>();
}

// The tier badge: one drawing per tier, only the pack's shows.
UI::CarTierPresenter* TierBadge(GameObject* parent, float x, float y, float size) { return CarWidgets::TierBadge(parent, x, y, size); }

// A row of tabs or sub-tabs, one per section: icon and title, the selected one highlighted.
ShopSectionsListPresenter* SectionTabs(const char* name, GameObject* parent, float y, float w, float tabWidth)
{
    auto* root = Box(name, parent, 0, y, w, 96);
    auto* content = Layout::Filled("Content", root);
    auto* layout = content->AddComponent<Engine::HorizontalLayoutGroup>();
    layout->Spacing = Style::Gap;
    layout->Alignment = Engine::ChildAlignment::MiddleCenter;
    // The group only places the tabs. With control and expansion off, each keeps the tabWidth by
    // 88 it was built with.
    layout->ChildControlWidth = layout->ChildControlHeight = false;
    layout->ChildForceExpandWidth = layout->ChildForceExpandHeight = false;

    // The template is a child of root and not of content, so the layout group leaves no space for
    // it.
    auto* tab = Box("Tab", root, 0, 0, tabWidth, 88);
    auto* image = Layout::Rounded(tab, Style::Secondary);
    // The highlight covers the whole tab and is created before the icon and title, which keeps it
    // ahead of them among the tab's children. It ignores raycasts so that the tab's own image, the
    // button's target, still gets the tap.
    auto* selected = Box("Selected", tab, 0, 0, tabWidth, 88);
    Layout::Rounded(selected, Style::Accent)->RaycastTarget = false;
    auto* info = tab->AddComponent<ShopSectionInfoView>();
    info->_icon = ArtImage("Icon", tab, -tabWidth / 2 + 30, 0, 44, 44, "");
    auto* title = Label("Title", tab, 24, 0, tabWidth - 60, 60, "", Style::SmallSize * 0.85f);
    title->Style.Bold = true;
    // A long title ("ROOF RACKS") is set smaller rather than cut.
    title->Style.BestFit = true;
    title->Style.MaxSize = title->Style.FontSize;
    title->Style.MinSize = Style::SmallSize * 0.6f;
    info->_title = title;
    auto* infoPresenter = tab->AddComponent<ShopSectionInfoPresenter>();
    // The position in _icons equals the number in the file name: section_5 lands at _icons[5].
    // Results are added without a check, so a sprite that fails to load still takes its place and
    // the later ones don't shift. A new section value needs its picture and a higher bound here.
    for (int value = 0; value <= 16; ++value)
        infoPresenter->_icons.push_back(Engine::Assets::Current().LoadSprite("art/ui/shop/section_" + std::to_string(value), 56));
    auto* button = tab->AddComponent<Engine::Button>();
    button->TargetGraphic = image;
    auto* rowView = tab->AddComponent<Korrin::UI::ListItemView>();
    rowView->_selected = selected;
    rowView->_button = button;
    // The row presenter hands its data on to the info presenter on the same object, while
    // ListItemView carries the button and the highlight for the list.
    auto* row = tab->AddComponent<ShopSectionsListItemPresenter>();
    row->_presenter = infoPresenter;
    tab->SetActive(false);

    auto* view = root->AddComponent<ShopSectionsListView>();
    view->_layoutGroup = layout;
    view->_itemTemplate = row;
    view->_itemsParent = content;
    auto* list = root->AddComponent<ShopSectionsListPresenter>();
    // One tab at most is selected, and reaching that limit drops the earlier choice, so tapping
    // another tab switches to it instead of being refused.
    list->_interactions = Korrin::UI::Interations::Select;
    list->_selectedItemsLimit = 1;
    list->_deselectFirstIfLimitIsReached = true;
    return list;
}

// A list of offer cards laid out by the given group, made from one card template.
template <class Group>
CarShopOfferListPresenter* OfferList(GameObject* parent, float y, float h, CarShopOfferListItemPresenter* card, Group*& group)
{
    // Group is deduced from the pointer the caller passes, which also receives the new layout
    // group. Callers therefore set spacing and child sizing only after this returns.
    auto* root = Box("Offers", parent, 0, y, SectionWidth, h);
    auto* content = Layout::Filled("Content", root);
    group = content->AddComponent<Group>();
    group->Alignment = Engine::ChildAlignment::MiddleCenter;
    // The card was built under the section before this call. It moves beside content, not into it,
    // so the group doesn't lay out the template as if it were an offer.
    card->GetGameObject()->SetParent(root);
    auto* view = root->AddComponent<CarShopOfferListView>();
    view->_layoutGroup = group;
    view->_itemTemplate = card;
    view->_itemsParent = content;
    auto* list = root->AddComponent<CarShopOfferListPresenter>();
    // A tap selects the card, which opens the pack's detail window; the section deselects it.
    list->_interactions = Korrin::UI::Interations::Select;
    return list;
}

// The row of a list: the card's presenter, with a tap on the card reported to the list.
CarShopOfferListItemPresenter* CardRow(GameObject* card, MvpPresenter* presenter, bool tappable)
{
    // A tappable card needs an Image on its own object for the button to target, which the cards
    // made with Layout::Panel are given. Without tappable there is no ListItemView, so the list
    // hears nothing from the card and the card must bring its own button.
    if (tappable) {
        auto* button = card->AddComponent<Engine::Button>();
        button->TargetGraphic = card->GetComponent<Engine::Image>();
        auto* rowView = card->AddComponent<Korrin::UI::ListItemView>();
        rowView->_button = button;
    }
    auto* row = card->AddComponent<CarShopOfferListItemPresenter>();
    row->_presenter = presenter;
    // The card becomes a template here, so it is hidden once its components are on.
    card->SetActive(false);
    return row;
}

// The plain pack card of the simple sections.
CarShopOfferListItemPresenter* PlainPackCard(GameObject* parent)
{
    auto* card = Layout::Panel("PackOfferCard", parent, 0, 0, CardWidth, CardHeight, Style::Raised);
    auto* view = card->AddComponent<PackShopOfferView>();
    // The pack card is inset by 10 on every side: 380 by 540 inside 400 by 560.
    view->_packPresenter = PackCard("Pack", card, 0, 0, CardWidth - 20, CardHeight - 20);
    auto* offer = card->AddComponent<PackShopOfferPresenter>();
    // The offer presenter nests the very presenter the view refers to, so both work on the same
    // pack card.
    offer->_nestedPresenters = {Engine::Ref<MvpPresenter>(view->_packPresenter.Get())};
    return CardRow(card, offer, true);
}

// One layout of a featured card: an item with its amount, or a pack card, and the prices.
FeatureShopOfferContentPresenter* FeaturedContent(const std::string& name, GameObject* parent, bool pack)
{
    // The pack flag decides which fields of the view are filled: either _packPresenter or the
    // item's icon, title and amount. The other group stays unset, so readers have to check before
    // using it.
    auto* object = Layout::Filled(name.c_str(), parent);
    auto* view = object->AddComponent<FeatureShopOfferContentView>();
    auto* content = object->AddComponent<FeatureShopOfferContentPresenter>();
    if (pack) {
        view->_packPresenter = PackCard("Pack", object, -150, 20, 300, 330);
        content->_nestedPresenters.emplace_back(view->_packPresenter.Get());
    } else {
        view->_itemIcon = ArtImage("ItemIcon", object, 0, 110, 130, 130, "");
        view->_itemTitle = Label("ItemTitle", object, 0, 22, 420, 40, "", Style::BodySize, Style::DimText);
        view->_itemAmount = Layout::Number("ItemAmount", object, 0, -28, 420, 60, "", Style::NumberSize, Style::Currency);
    }
    for (int i = 0; i < 2; ++i) {
        // Beside a pack the prices are stacked at x 200, with y 60 and then 0. Under an item they
        // stand side by side at y -92, with x -110 and then 110; at 200 wide that leaves 20
        // between them.
        auto* price = PriceWidget("Price", object, pack ? 200.0f : -110.0f + 220.0f * static_cast<float>(i), pack ? 60.0f - 60 * i : -92.0f, 200, 48);
        view->_pricePresenters.emplace_back(price);
        content->_nestedPresenters.emplace_back(price);
    }
    return content;
}

// The featured card of the Best section: a currency bundle, a pack or a car, with its buy button.
CarShopOfferListItemPresenter* FeaturedCard(GameObject* parent, const std::vector<std::string>& currencyOffers)
{
    auto* card = Layout::Panel("FeaturedCard", parent, 0, 0, 500, 550, Style::Raised);
    auto* view = card->AddComponent<FeaturedPackShopOfferView>();
    auto* offer = card->AddComponent<FeaturedPackShopOfferPresenter>();
    // The order matters: the lines below pick layers by index, 1 for Pack, 2 for Car and 3 for
    // Currency. The layers all fill the card and lie over each other, so only one should be active
    // at a time.
    for (const char* type : {"IAP", "Pack", "Car", "Currency"}) view->_packTypes.emplace_back(Layout::Filled(type, card));
    // One layout per currency offer, kept in the order of the given list, with its object named
    // after the offer id. An empty list leaves _currencies empty.
    for (const auto& id : currencyOffers) {
        auto* content = FeaturedContent(id, view->_packTypes[3].Get(), false);
        view->_currencies.emplace_back(content);
        offer->_nestedPresenters.emplace_back(content);
    }
    view->_pack = FeaturedContent("PackContent", view->_packTypes[1].Get(), true);
    view->_car = FeaturedContent("CarContent", view->_packTypes[2].Get(), true);
    offer->_nestedPresenters.emplace_back(view->_pack.Get());
    offer->_nestedPresenters.emplace_back(view->_car.Get());
    view->_buyButton = Layout::Button("BuyButton", card, 0, -156, 300, 60, "Buy", Layout::ButtonKind::Main);
    // Not tappable: buying goes through the card's own button, so the list gets no selection from
    // it.
    return CardRow(card, offer, false);
}

// Section is named by the caller and View is deduced from the pointer that receives it. Every
// section gets the same rectangle, 80 below the centre, so two active ones would overlap; each
// starts hidden.
template <class Section, class View>
Section* SectionPanel(const char* name, GameObject* parent, View*& view)
{
    auto* panel = Box(name, parent, 0, -80, SectionWidth, SectionHeight);
    view = panel->template AddComponent<View>();
    auto* section = panel->template AddComponent<Section>();
    panel->SetActive(false);
    return section;
}

// Nests the lists in the section on both sides, presenter and view, in the order given. The view
// is found on the presenter's own object, so a list must keep its view and presenter together, as
// SectionTabs and OfferList do.
template <class Section, class View>
void FinishSection(Section* section, View* view, std::vector<MvpPresenter*> lists)
{
    for (auto* list : lists) {
        section->_nestedPresenters.emplace_back(list);
        view->_nestedViews.emplace_back(list->GetGameObject()->template GetComponent<MvpView>());
    }
}

void BuildShopWindow(GameObject& pool)
{
    // WindowPanel takes this pointer by reference and sets it to the window's presenter, so it
    // can't be used before that call.
    CarsShopPresenter* window = nullptr;
    auto* panel = Layout::WindowPanel("CarsShopWindow", pool, WindowWidth, WindowHeight, "Shop", window);
    auto* view = panel->AddComponent<CarsShopView>();
    // The strip is centred at 370 and 96 tall, so it spans 322 to 418. The sections below it reach
    // up to 300.
    auto* tabs = SectionTabs("SectionTabs", panel, WindowHeight / 2 - 140, SectionWidth, 182);
    view->_sectionsListPresenter = tabs;
    view->_nestedViews = {Engine::Ref<MvpView>(tabs->GetGameObject()->GetComponent<MvpView>())};
    auto* sections = Box("Sections", panel, 0, 0, SectionWidth, WindowHeight);

    // Best: featured and currency offers in a grid.
    BestShopSectionView* bestView = nullptr;
    auto* best = SectionPanel<BestShopSectionPresenter>("BestSection", sections, bestView);
    // In the 760 tall panel the sub-tabs are centred at 330 and end at 282. The offer list, 660
    // tall and centred at -50, starts at 280, so the two just clear each other. Changing one
    // height means moving the other.
    auto* bestTabs = SectionTabs("CategoryTabs", best->GetGameObject(), SectionHeight / 2 - 50, SectionWidth, 260);
    bestView->_categoriesListPresenter = bestTabs;
    Engine::GridLayoutGroup* grid = nullptr;
    // The card argument is built first, under the section's object, and OfferList then takes it
    // over as its template. The names become the currency layouts of that card.
    auto* bestList = OfferList(best->GetGameObject(), -50, SectionHeight - 100, FeaturedCard(best->GetGameObject(), {"coins_small", "coins_large", "starter_fuel"}), grid);
    bestView->_offersListPresenter = bestList;
    bestView->_content = grid;
    FinishSection(best, bestView, {bestTabs, bestList});

    // Cars: one sub-tab per class, car offer cards in a row.
    CarsShopSectionView* carsView = nullptr;
    auto* cars = SectionPanel<CarsShopSectionPresenter>("CarsSection", sections, carsView);
    auto* classTabs = SectionTabs("CategoryTabs", cars->GetGameObject(), SectionHeight / 2 - 50, SectionWidth, 220);
    carsView->_categoriesListPresenter = classTabs;
    Engine::HorizontalLayoutGroup* row = nullptr;
    // The same arrangement with a list 10 shorter and lower, so its top edge is at 265. These
    // cards are tappable, unlike the featured ones.
    auto* carList = OfferList(cars->GetGameObject(), -60, SectionHeight - 110, CarOfferRow(cars->GetGameObject(), true), row);
    row->Spacing = 2 * Style::Gap;
    // Control is off so the cards keep their built size instead of being stretched over the row.
    row->ChildControlWidth = row->ChildControlHeight = false;
    row->ChildForceExpandWidth = row->ChildForceExpandHeight = false;
    carsView->_offersListPresenter = carList;
    FinishSection(cars, carsView, {classTabs, carList});

    // Every other tab: plain pack cards in a row.
    SimpleShopSectionView* simpleView = nullptr;
    auto* simple = SectionPanel<SimpleShopSectionPresenter>("SimpleSection", sections, simpleView);
    Engine::HorizontalLayoutGroup* packRow = nullptr;
    // This section has no sub-tabs, so its list can take nearly the full panel height, 720 of 760.
    auto* packList = OfferList(simple->GetGameObject(), 0, SectionHeight - 40, PlainPackCard(simple->GetGameObject()), packRow);
    packRow->Spacing = 2 * Style::Gap;
    packRow->ChildControlWidth = packRow->ChildControlHeight = false;
    packRow->ChildForceExpandWidth = packRow->ChildForceExpandHeight = false;
    simpleView->_offersListPresenter = packList;
    FinishSection(simple, simpleView, {packList});

    view->_bestShopSection = best;
    view->_carsShopSection = cars;
    view->_simpleShopSection = simple;
    // Assigned as a whole, so it replaces whatever the list held. The tab strip comes first, then
    // the sections.
    window->_nestedPresenters = {Engine::Ref<MvpPresenter>(tabs), Engine::Ref<MvpPresenter>(best), Engine::Ref<MvpPresenter>(cars),
                                 Engine::Ref<MvpPresenter>(simple)};
    Korrin::UI::CloseAction* close = nullptr;
    // Centred at 770, 460 and 64 tall, so its lower edge is at 428, just above the tab strip's top
    // at 418. The close pointer is only there to receive the action and isn't needed afterwards.
    Layout::CloseButton(panel, WindowWidth / 2 - 140, WindowHeight / 2 - 50, close, "Close", 220, 64);
    Layout::FinishWindow(panel, window);
}

void BuildPackDetailWindow(GameObject& pool)
{
    constexpr float W = 1300, H = 860;
    CarPackDetailPresenter* window = nullptr;
    auto* panel = Layout::WindowPanel("CarPackDetailWindow", pool, W, H, "", window);
    auto* view = panel->AddComponent<CarPackDetailView>();
    // The window is created with an empty title, and the view takes over that label to show the
    // pack's name. The lookup relies on WindowPanel naming the object Title, and it runs before
    // PackCard adds a Title of its own further down.
    view->_title = panel->Find("Title")->GetComponent<Engine::TextLabel>();
    // The pack fills the left side from x -600 to -180. The details to the right are centred at
    // 200 and 700 wide, so they start at -150.
    auto* card = PackCard("Pack", panel, -W / 2 + 260, -10, 420, 600);
    view->_packPresenter = card;

    auto* carInfo = Box("CarInfo", panel, 200, 120, 700, 300);
    Label("CarInfoTitle", carInfo, 0, 120, 700, 44, "Stock figures", Style::HeadingSize, Style::Text, Engine::TextAlignment::Left);
    auto* parameters = CarWidgets::ParameterList(carInfo, 110, -20, 460);
    // The parameter list is entered three times: as the view's field, as a nested view and as a
    // nested presenter of the window.
    view->_parametersPresenter = parameters;
    view->_nestedViews.emplace_back(parameters->GetGameObject()->GetComponent<MvpView>());
    window->_nestedPresenters.emplace_back(parameters);
    view->_carInfoParent = carInfo;

    // Same rectangle as CarInfo, so the view can show either the car's figures or the pack's
    // parts, but not both at once.
    auto* parts = Box("Parts", panel, 200, 120, 700, 300);
    Label("PartsTitle", parts, 0, 120, 700, 44, "In this pack", Style::HeadingSize, Style::Text, Engine::TextAlignment::Left);
    // The parts as thumbnails in a row that scrolls when they outnumber its width.
    auto cars = Korrin::Architecture::AppServiceLocator::Instance().Get<ZorvaneDatabase>(Korrin::Architecture::ServiceLocatorScope::Application);
    for (const char* name : {"PartList", "ColorList"}) {
        // Both lists share this place as well and start hidden. The height is one tile plus a gap
        // above and below.
        auto* area = Box(name, parts, 0, -20, 700, PartTileSize + 2 * Style::Gap);
        auto* content = CarWidgets::ScrollColumn(area, Style::Gap, true);
        auto* listView = area->AddComponent<UI::CarDesignPartDataListView>();
        listView->_itemTemplate = CarWidgets::PartTile(area, PartTileSize, cars.get());
        listView->_itemsParent = content;
        // ScrollColumn has to run first, because the ScrollView is fetched from the area it was
        // given.
        listView->_scrollRect = area->GetComponent<Engine::ScrollView>();
        auto* list = area->AddComponent<UI::CarDesignPartDataListPresenter>();
        // The tiles are for looking at only; tapping one selects nothing.
        list->_interactions = Korrin::UI::Interations::None;
        (std::string(name) == "PartList" ? view->_partsListPresenter : view->_colorListPresenter) = list;
        window->_nestedPresenters.emplace_back(list);
        area->SetActive(false);
    }
    view->_partsParent = parts;

    view->_getInfo = Label("GetInfo", panel, 200, -110, 700, 50, "", Style::BodySize, Style::DimText);
    auto* buy = Box("Buy", panel, 200, -240, 700, 160);
    for (int i = 0; i < 2; ++i) {
        // Prices are centred at -120 and 120 and 220 wide, leaving 20 between them. The single buy
        // button below serves both.
        auto* price = PriceWidget("Price", buy, -120 + 240.0f * static_cast<float>(i), 50, 220, 56);
        view->_pricePresenters.emplace_back(price);
        window->_nestedPresenters.emplace_back(price);
    }
    view->_buyButton = Layout::Button("BuyButton", buy, 0, -30, 420, Style::ButtonHeight, "Buy", Layout::ButtonKind::Main);
    // Prices and button share one parent, so the whole purchase block can be hidden in one go.
    view->_buyParent = buy;
    window->_nestedPresenters.emplace_back(card);
    Korrin::UI::CloseAction* close = nullptr;
    Layout::CloseButton(panel, W / 2 - 140, -H / 2 + 60, close);
    Layout::FinishWindow(panel, window);
}

} // namespace

UI::Shop::CarShopOfferPresenter* CarOfferCard(GameObject* parent, float x, float y)
{
    // The card is 120 taller than a plain one, 680 in all, so its edges are at 340 and -340. The
    // pack card, 340 tall and centred at 170, fills the upper half exactly.
    auto* card = Layout::Panel("CarOfferCard", parent, x, y, CardWidth, CardHeight + 120, Style::Raised);
    auto* view = card->AddComponent<CarShopOfferView>();
    auto* pack = PackCard("Pack", card, 0, 170, CardWidth - 20, 340);
    view->_packCard = pack;
    auto* parameters = CarWidgets::CompactParameterList(card, 0, -73, CardWidth - 2 * Style::Padding);
    view->_parametersPresenter = parameters;
    view->_nestedViews.emplace_back(parameters->GetGameObject()->GetComponent<MvpView>());
    // The expansion packs as small pack cards, on the button that opens them.
    auto* packs = Layout::Button("PacksButton", card, 0, -188, CardWidth - 2 * Style::Padding, 84, "");
    view->_openPacksButton = packs;
    // Hiding the button's object also hides the thumbnails, which are its children.
    view->_packsParent = packs->GetGameObject();
    auto* thumbnails = Layout::Filled("Thumbnails", packs->GetGameObject());
    auto* thumbnailRow = thumbnails->AddComponent<Engine::HorizontalLayoutGroup>();
    thumbnailRow->Spacing = Style::Gap;
    thumbnailRow->Alignment = Engine::ChildAlignment::MiddleCenter;
    thumbnailRow->ChildControlWidth = thumbnailRow->ChildControlHeight = false;
    thumbnailRow->ChildForceExpandWidth = thumbnailRow->ChildForceExpandHeight = false;
    for (int i = 0; i < 2; ++i) view->_expansionPackThumbnails.emplace_back(PackThumbnail(thumbnails, 164, 72));
    auto* unavailable = Label("Unavailable", card, 0, -CardHeight / 2 - 10, CardWidth - 40, 60, "Not available", Style::BodySize,
                              Style::LockedText)->GetGameObject();
    // This is the state with prices and buy buttons, whatever the variable is called. It is
    // centred at -290 and 100 tall, so it runs from -240 down to the card's edge at -340, 10 below
    // the packs button.
    auto* locked = Box("Available", card, 0, -CardHeight / 2 - 10, CardWidth - 40, 100);
    auto* owned = Label("Owned", card, 0, -CardHeight / 2 - 10, CardWidth - 40, 60, "Owned", Style::ButtonSize, Style::Claimable)->GetGameObject();
    owned->GetComponent<Engine::TextLabel>()->Style.Bold = true;
    // The order is the meaning of each entry: not available, for sale, owned. They lie on the same
    // spot, so one at a time should be active.
    view->_packStates = {unavailable, locked, owned};
    // Each price with its buy button under it, side by side and centred: one price sits in the middle.
    auto* row = locked->AddComponent<Engine::HorizontalLayoutGroup>();
    row->Spacing = Style::Gap;
    // The row only counts the 44 tall price and not the button hanging under it, so prices are
    // aligned to the top to leave room below.
    row->Alignment = Engine::ChildAlignment::UpperCenter;
    row->ChildControlWidth = row->ChildControlHeight = false;
    row->ChildForceExpandWidth = row->ChildForceExpandHeight = false;
    for (int i = 0; i < 2; ++i) {
        auto* price = PriceWidget("Price", locked, 0, 0, CardWidth / 2 - 24, 44);
        view->_prices.emplace_back(price);
        // The button is a child of its price, so the row moves both and hiding the price hides
        // both. It starts 4 below the price: the price ends at -22, the button spans -26 to -74.
        // _prices and _buyButtons run in step, so the same index belongs together.
        view->_buyButtons.emplace_back(
            Layout::Button("BuyButton", price->GetGameObject(), 0, -50, CardWidth / 2 - 24, 48, "Buy", Layout::ButtonKind::Main));
    }
    auto* offer = card->AddComponent<CarShopOfferPresenter>();
    // The list is set here first and then extended; moving the loops above this line would lose
    // what they add.
    offer->_nestedPresenters = {Engine::Ref<MvpPresenter>(pack), Engine::Ref<MvpPresenter>(parameters)};
    for (auto& thumbnail : view->_expansionPackThumbnails) offer->_nestedPresenters.emplace_back(thumbnail.Get());
    for (auto& price : view->_prices) offer->_nestedPresenters.emplace_back(price.Get());
    return offer;
}

// Wraps the standalone offer card as a list template. Its position doesn't matter, since a list's
// layout group places the rows, and CardRow leaves it hidden.
UI::Shop::CarShopOfferListItemPresenter* CarOfferRow(GameObject* parent, bool tappable)
{
    auto* offer = CarOfferCard(parent, 0, 0);
    return CardRow(offer->GetGameObject(), offer, tappable);
}

UI::Shop::CarPackLayoutPresenter* PartsLayout(const char* name, GameObject* parent, float w, float h, int tiles)
{
    auto* layout = Box(name, parent, 0, 0, w, h);
    auto* view = layout->AddComponent<CarPackLayoutView>();
    auto* presenter = layout->AddComponent<CarPackLayoutPresenter>();
    auto cars = Korrin::Architecture::AppServiceLocator::Instance().Get<ZorvaneDatabase>(Korrin::Architecture::ServiceLocatorScope::Application);
    // Tiles are square, and the tighter limit wins: 0.7 of the height, or an equal share of the
    // width once a gap is kept around every tile. In a 380 by 540 pack card the layout is 360 by
    // 162, so a tile is never larger than 113.4.
    const float size = std::min(h * 0.7f, (w - static_cast<float>(tiles + 1) * Style::Gap) / static_cast<float>(tiles));
    for (int i = 0; i < tiles; ++i) {
        // Centres the row on x 0. Three tiles get the factors -1, 0 and 1; four get -1.5, -0.5,
        // 0.5 and 1.5.
        const float x = (static_cast<float>(i) - static_cast<float>(tiles - 1) / 2.0f) * (size + Style::Gap);
        auto* tile = Box("Part", layout, x, Style::Gap, size, size);
        Layout::Rounded(tile, Style::Sunken)->RaycastTarget = false;
        auto* tileView = tile->AddComponent<CarPartView>();
        auto* image = Box("Image", tile, 0, 0, size - 12, size - 12)->AddComponent<Engine::Image>();
        image->RaycastTarget = false;
        image->PreserveAspect = true;
        image->Color = Style::Sunken; // an empty tile until a part comes
        tileView->_image = image;
        auto* part = tile->AddComponent<CarPartPresenter>();
        // Without the database the tiles are still built, only with their palettes left as they
        // were.
        if (cars) {
            part->_colorPalette = cars->Art.ColorPalette;
            part->_neonColorPalette = cars->Art.NeonColorPalette;
        }
        // View and presenter receive the parts in the same order, left to right.
        view->_parts.emplace_back(part);
        presenter->_nestedPresenters.emplace_back(part);
    }
    return presenter;
}

UI::Shop::CarPackPresenter* PackCard(const char* name, GameObject* parent, float x, float y, float w, float h)
{
    auto* card = Box(name, parent, x, y, w, h);
    auto* view = card->AddComponent<CarPackView>();
    auto* background = Box("Background", card, 0, 0, w, h)->AddComponent<Engine::Image>();
    background->RaycastTarget = false;
    background->SetEnabled(false); // until the pack's background has come
    view->_background = background;
    // A square taken from the card's width, so its height doesn't follow a low card.
    view->_glow = ArtImage("Glow", card, 0, 10, w * 0.8f, w * 0.8f, "");
    view->_logo = ArtImage("Logo", card, 0, h / 2 - 50, w - 40, 70, "");
    auto* title = Layout::Number("Title", card, 0, h / 2 - 120, w - 30, 48, "", Style::HeadingSize);
    title->Style.BestFit = true; // a long pack name is set smaller rather than cut
    title->Style.MaxSize = title->Style.FontSize;
    title->Style.MinSize = Style::SmallSize;
    view->_title = title;
    // The tier badge sits in the lower left corner and the power index in the lower right, at the
    // same height.
    view->_tierPresenter = TierBadge(card, -w / 2 + 50, -h / 2 + 56, 72);
    auto* power = Box("PowerIndex", card, w / 2 - 80, -h / 2 + 56, 140, 80);
    Label("PowerIndexCaption", power, 0, 20, 140, 26, "Power index", Style::SmallSize * 0.75f, Style::DimText);
    view->_powerIndex = Layout::Number("PowerIndexValue", power, 0, -14, 140, 44, "", Style::HeadingSize, Style::Currency);
    view->_powerIndexParent = power;
    view->_designPresenter = Layout::CarPicture("Car", card, 0, 0, w - 20, h * 0.4f);
    // A little below the middle, clear of the title on a low card.
    auto* parts = Box("Parts", card, 0, -h * 0.06f, w - 20, h * 0.3f);
    view->_partsParent = parts;
    // The layout template is kept in its own hidden holder, with the same place and size as Parts,
    // so it isn't shown itself and doesn't mix with what is under _partsParent.
    auto* layouts = Box("PartsLayouts", card, 0, -h * 0.06f, w - 20, h * 0.3f);
    view->_layoutTemplates = {Engine::Ref<CarPackLayoutPresenter>(PartsLayout("CarPackContentLayout", layouts, w - 20, h * 0.3f))};
    layouts->SetActive(false);
    // Shown with the parts only: a car pack's card shows the car.
    view->_description = Label("Description", parts, 0, -h * 0.15f - 20, w - 30, 36, "", Style::SmallSize, Style::DimText);
    auto* owned = Layout::Panel("Owned", card, w / 2 - 80, h / 2 - 30, 140, 44, Style::Claimable);
    Layout::Number("OwnedLabel", owned, 0, 0, 140, 44, "OWNED", Style::SmallSize);
    owned->SetActive(false);
    view->_ownedParent = owned;
    auto* presenter = card->AddComponent<CarPackPresenter>();
    // Only the tier badge and the car picture are nested. The parts layout is just a template
    // here, so its presenter is left out.
    presenter->_nestedPresenters = {Engine::Ref<MvpPresenter>(view->_tierPresenter.Get()), Engine::Ref<MvpPresenter>(view->_designPresenter.Get())};
    return presenter;
}

UI::Shop::PricePresenter* PriceWidget(const char* name, GameObject* parent, float x, float y, float w, float h)
{
    auto* tag = Box(name, parent, x, y, w, h);
    auto* view = tag->AddComponent<PriceView>();
    auto* fill = Layout::Rounded(tag, Style::Sunken);
    fill->RaycastTarget = false;
    view->_amountStateColorFill = fill;
    // The fill starts in the normal colour, so the tag already looks right before any amount is
    // known; the other colour marks a price the player can't meet.
    view->_normal = Style::Sunken;
    view->_missing = Style::Error;
    auto* itemView = tag->AddComponent<Korrin::RPG::UI::ItemView>();
    // The icon is a square at the left and the amount takes the rest. For a 220 by 56 tag the icon
    // spans -102 to -54 and the amount -49 to 105, which leaves 5 between them and 5 at the right
    // edge.
    itemView->_amount = Layout::Number("Amount", tag, h / 2, 0, w - h - 10, h, "", Style::BodySize, Style::Currency);
    auto* entity = Box("Entity", tag, -w / 2 + h / 2 + 4, 0, h - 8, h - 8);
    auto* entityView = entity->AddComponent<Korrin::RPG::UI::ItemEntityView>();
    auto* icon = Box("Icon", entity, 0, 0, h - 8, h - 8)->AddComponent<Engine::Image>();
    icon->PreserveAspect = true;
    icon->RaycastTarget = false;
    entityView->_image = icon;
    auto* entityPresenter = entity->AddComponent<Korrin::RPG::UI::ItemEntityPresenter>();
    itemView->_itemEntityPresenter = entityPresenter;
    auto* item = tag->AddComponent<Korrin::RPG::UI::ItemPresenter>();
    view->_itemPresenter = item;
    auto* price = tag->AddComponent<PricePresenter>();
    // The presenters form a chain: price holds item, and item holds the entity with the icon.
    // Callers therefore nest only the price presenter this returns.
    item->_nestedPresenters = {Engine::Ref<MvpPresenter>(entityPresenter)};
    price->_nestedPresenters = {Engine::Ref<MvpPresenter>(item)};
    return price;
}

// Puts both windows into the same pool. They are separate windows there, so the detail window
// isn't a child of the shop.
void BuildShopWindows(GameObject& pool)
{
    BuildShopWindow(pool);
    BuildPackDetailWindow(pool);
}

} // namespace DragRacing::Scenes
