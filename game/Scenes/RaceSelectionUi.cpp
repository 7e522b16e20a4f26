/*
 * Builds the race selection windows in code: a chooser with section cards and a strip of quick
 * races, then one window each for campaign, tournament, duel and online races. Small builders
 * create a widget, put a view and a presenter on its object and return the presenter, which the
 * caller stores in its own view and nested list, so every window ends up as a tree of presenters
 * beside a tree of views. List rows are hidden templates handed to a list view. Content enters
 * through the provider components and the quick races' data, and the race buttons call the
 * window's presenter.
 */
#include "game/Scenes/RaceSelectionUi.h"

#include <algorithm>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "framework/UI/InteractableGroup.h"
#include "game/Races/CampaignRaceProvider.h"
#include "game/Races/CarTournamentRaceProvider.h"
#include "game/Races/DuelRaceProvider.h"
#include "game/Races/OnlineRaceProvider.h"
#include "game/Races/TournamentRaceProvider.h"
#include "framework/UI/CloseAction.h"
#include "game/Scenes/LayoutKit.h"
#include "game/UI/Races/CampaignView.h"
#include "game/UI/Races/DuelView.h"
#include "game/UI/Races/OnlineView.h"
#include "game/UI/Races/TournamentView.h"
#include "game/UI/Races/OnlineWindowPresenter.h"
#include "game/UI/Races/RaceCategoryPresenter.h"
#include "game/UI/Races/RaceCategoryView.h"
#include "game/UI/Races/RaceCollectionPresenter.h"
#include "game/UI/Races/RaceCollectionView.h"
#include "game/UI/Races/RaceDataListItemPresenter.h"
#include "game/UI/Races/RaceDataListPresenter.h"
#include "game/UI/Races/RaceDataListView.h"
#include "game/UI/Races/RacePresenter.h"
#include "game/UI/Races/RaceSectionPresenter.h"
#include "game/UI/Races/RaceSectionListItemPresenter.h"
#include "game/UI/Races/RaceSectionListPresenter.h"
#include "game/UI/Races/RaceSectionListView.h"
#include "game/UI/Races/RaceSectionView.h"
#include "game/UI/Races/RaceView.h"
#include "game/UI/Races/RegulationRacePresenter.h"
#include "game/UI/Races/RegulationRaceView.h"
#include "game/UI/Races/SelectRacePresenter.h"
#include "game/UI/Races/SelectRaceView.h"
#include "game/UI/Races/RaceLeaderboardEntryListView.h"
#include "game/Scenes/ItemListLayout.h"
#include "game/Scenes/LeaderboardLayout.h"
#include "game/Scenes/RaceCardWidgets.h"
#include "game/Scenes/CarWidgetsLayout.h"
#include "game/UI/CarDataView.h"
#include "game/UI/CarTierView.h"
#include "game/UI/Races/CarRequirementView.h"
#include "game/UI/Races/RaceLengthView.h"
#include "framework/UI/CountdownView.h"
#include "game/Database/ZorvaneDatabase.h"
#include "framework/Architecture/AppServiceLocator.h"

namespace DragRacing::Scenes {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::TextAlignment;
using Layout::Box;
using Layout::Label;

using Layout::ButtonKind;

// A close button in the window's top-right corner: the back action, like the back key.
void CloseButton(GameObject* window, float w, float h)
{
    Korrin::UI::CloseAction* action = nullptr;
    // Positions are offsets from the parent's centre, so w / 2 and h / 2 are its right and top
    // edges: a 1760 by 1000 window gets its button at (750, 440). The local action only fills the
    // parameter; nothing here reads it afterwards.
    Layout::CloseButton(window, w / 2 - 130, h / 2 - 60, action);
}

// The card's presenter, with its difficulty, length, opponent and rewards widgets nested so they start with it.
UI::RacePresenter* WithWidgets(GameObject* card, UI::RaceView* view)
{
    // The view's fields must be set before this call, because only widgets found in them are
    // nested. A card may leave some out: the quick race card has just a length, and list rows have
    // no rewards.
    auto* presenter = card->AddComponent<UI::RacePresenter>();
    // The badge's object is the card's to show or hide (races with a leaderboard have none).
    if (auto* difficulty = view->_difficulty.Get()) presenter->_nestedPresenters.emplace_back(difficulty);
    if (auto* length = view->_length.Get()) {
        presenter->_nestedPresenters.emplace_back(length);
        // Length and opponent are entered twice, the presenter with the presenter and the view on
        // the same object with the view. Difficulty and rewards are nested as presenters only.
        view->_nestedViews.emplace_back(length->GetGameObject()->GetComponent<UI::RaceLengthView>());
    }
    if (auto* opponent = view->_opponent.Get()) {
        presenter->_nestedPresenters.emplace_back(opponent);
        view->_nestedViews.emplace_back(opponent->GetGameObject()->GetComponent<UI::CarDataView>());
    }
    if (auto* rewards = view->_rewardsList.Get()) presenter->_nestedPresenters.emplace_back(rewards);
    return presenter;
}

// A cost line ("Fuel -1") of a card.
GameObject* Cost(const char* name, const char* text, GameObject* card, float x, float y, float w, float size,
                 Engine::Ref<Engine::TextLabel>& value)
{
    // Returns the whole line and hands the value label back through the reference, so the view
    // holds both the line's object and its number. The caption spans -100 to 20 and the value 30
    // to 130 around the line's centre, aligned towards each other across the gap.
    auto* cost = Box(name, card, x, y, w, 44);
    Label("Icon", cost, -40, 0, 120, 44, text, size, Style::DimText, TextAlignment::Right);
    value = Label("Value", cost, 80, 0, 100, 44, "", size, Style::Currency, TextAlignment::Left);
    return cost;
}

// The race card's widgets inside card, whose size is set, for a card of width w: the title on
// top; on the large card the opponent's car card on the left, difficulty, length, costs and
// rewards on the right; on a section card the opponent's card under the title, then the rest.
UI::RacePresenter* RaceCard(GameObject* card, float w, bool large)
{
    auto* view = card->AddComponent<UI::RaceView>();
    // The height is taken from SizeDelta, which equals the real height only for a box of fixed
    // size; a card stretched by its anchors would give a wrong top edge and shift every widget
    // below.
    const float h = card->GetComponent<Engine::RectTransform>()->SizeDelta.y;
    const float top = h / 2;
    const float text = large ? 32 : 26;
    view->_title = Label("RaceTitle", card, 0, top - 40, w - 40, 56, "", large ? 48 : 34);
    view->_title->Style.Bold = true;
    if (large) {
        // The car card in the middle of what the title leaves, low enough for its texts to fit beside the picture.
        const float car = std::min(h - 100, 170.0f);
        // With the widths used here, w = 900 puts the opponent at x = -225, 420 wide. Both large
        // card heights, 360 and 310, give car = 170, as h - 100 only wins below a height of 270.
        view->_opponent = RaceCardWidgets::OpponentCard(card, -w / 4, -30, w / 2 - 30, car);
        // The right half is split into two columns around x: for w = 900, x is 225 and column 420,
        // so the left one is centred at 120 and the right one at 330, each 210 wide.
        const float x = w / 4, column = w / 2 - 30;
        view->_difficulty = RaceCardWidgets::Difficulty(card, x - column / 4, top - 100, column / 2, 40, text);
        view->_length = RaceCardWidgets::Length(card, x + column / 4, top - 100, column / 2, 40, text);
        view->_fuelConsumptionParent = Cost("Fuel", "Fuel", card, x - column / 4, top - 150, column / 2, text, view->_fuelConsumptionValue);
        view->_onlineTicketConsumptionParent =
            Cost("Tickets", "Tickets", card, x + column / 4, top - 150, column / 2, text, view->_onlineTicketConsumptionValue);
        // Rows are measured down from the top edge, so a shorter card loses room at the bottom. At
        // height 310 the top is 155 and the rewards span -30 to -150, just above the bottom edge
        // at -155; a lower card needs new offsets.
        view->_rewardsList = Layout::ItemList("Rewards", card, x, top - 245, column, 120, 110);
    } else {
        // Worked for the 400 by 300 section card: top is 150, the opponent spans 70 to -50, and
        // the costs, centred at -125 and 44 high, end at -147 with the edge at -150. No rewards
        // list is made, so WithWidgets skips it.
        view->_opponent = RaceCardWidgets::OpponentCard(card, 0, top - 140, w - 40, 120);
        view->_difficulty = RaceCardWidgets::Difficulty(card, -w / 4, top - 235, w / 2 - 30, 40, text);
        view->_length = RaceCardWidgets::Length(card, w / 4, top - 235, w / 2 - 30, 40, text);
        view->_fuelConsumptionParent = Cost("Fuel", "Fuel", card, -w / 4, top - 275, w / 2 - 30, text, view->_fuelConsumptionValue);
        view->_onlineTicketConsumptionParent =
            Cost("Tickets", "Tickets", card, w / 4, top - 275, w / 2 - 30, text, view->_onlineTicketConsumptionValue);
    }
    return WithWidgets(card, view);
}

// A list's view and presenter on root, showing one copy of the row template per item under
// items; the template waits, hidden, beside them.
template <class ListView, class ListPresenter, class Row>
ListPresenter* RowList(GameObject* root, GameObject* items, Row* row)
{
    // The view and presenter go on root while the copies go under items. Callers build the row as
    // a child of root, not of items, which keeps the template out of the layout group that
    // arranges the copies. The row's builder has already switched it off.
    auto* view = root->AddComponent<ListView>();
    view->_itemTemplate = row;
    view->_itemsParent = items;
    return root->AddComponent<ListPresenter>();
}

// The section list's row template: a button showing the collection, its current race and how
// far the player is through it.
UI::RaceSectionListItemPresenter* SectionCard(GameObject* parent)
{
    constexpr float w = 400, h = 560;
    auto* card = Box("SectionCard", parent, 0, 0, w, h);
    CarWidgets::ListRow(card, w, h);
    auto* view = card->AddComponent<UI::RaceSectionView>();
    auto* header = RaceCardWidgets::Collection(card, 0, h / 2 - 60, w, 120, Style::HeadingSize);
    view->_raceCollection = header;
    auto* race = Box("CurrentRace", card, 0, 0, w, 300);
    auto* racePresenter = RaceCard(race, w, false);
    view->_racePresenter = racePresenter;
    // The race card's view and the header's view are nested here; the length and opponent views
    // are already nested one level down, in the race card's own view by WithWidgets.
    card->GetComponent<UI::RaceSectionView>()->_nestedViews = {race->GetComponent<UI::RaceView>(),
                                                               header->GetGameObject()->GetComponent<UI::RaceCollectionView>()};
    view->_progress = Label("Progress", card, 0, -h / 2 + 110, w - 40, 44, "", 32, Style::DimText);
    auto* tickets = Box("TicketMarker", card, 0, -h / 2 + 60, w - 40, 44);
    Label("Text", tickets, 0, 0, w - 40, 44, "Costs online tickets", 28, Style::Currency);
    view->_onlineTickets = tickets;
    auto* presenter = card->AddComponent<UI::RaceSectionPresenter>();
    // The chain runs from the list item to this presenter, then to the race card and header, and
    // from the race card to its widgets. Each level lists only its direct children, so a widget
    // added to the race card belongs in WithWidgets, not here.
    presenter->_nestedPresenters = {racePresenter, header};
    auto* item = card->AddComponent<UI::RaceSectionListItemPresenter>();
    item->_presenter = presenter;
    item->_nestedPresenters = {Engine::Ref<Korrin::Architecture::MVP::Presenter>(presenter)};
    card->SetActive(false);
    return item;
}

// A race card as a list row: the card's presenter shows the row's race.
UI::RaceDataListItemPresenter* RaceItem(GameObject* row, UI::RacePresenter* card)
{
    auto* item = row->AddComponent<UI::RaceDataListItemPresenter>();
    item->_presenter = card;
    item->_nestedPresenters = {Engine::Ref<Korrin::Architecture::MVP::Presenter>(card)};
    // Hidden last, once all components are in place. The row builders return the item on this same
    // object, and RowList takes it as the template to copy.
    row->SetActive(false);
    return item;
}

// The row template of a category's race list: title and opponent on the left, difficulty and
// costs on the right; the chosen race's row is highlighted.
UI::RaceDataListItemPresenter* RaceRow(GameObject* parent)
{
    constexpr float w = 640, h = 140;
    auto* row = Box("RaceRow", parent, 0, 0, w, h);
    CarWidgets::ListRow(row, w, h);
    auto* view = row->AddComponent<UI::RaceView>();
    // The top line is title from -300 to 0, length from 10 to 140 and difficulty from 120 to 300.
    // The last two boxes share 20 units, so their texts are aligned to opposite sides.
    view->_title = Label("RaceTitle", row, -150, 30, 300, 50, "", 36, Style::Text, TextAlignment::Left);
    view->_title->Style.Bold = true;
    view->_opponent = RaceCardWidgets::OpponentLine(row, -110, -25, 380, 40, 26, TextAlignment::Left);
    view->_length = RaceCardWidgets::Length(row, 75, 30, 130, 40, 26, TextAlignment::Left);
    view->_difficulty = RaceCardWidgets::Difficulty(row, 210, 30, 180, 40, 28, TextAlignment::Right);
    // Built by hand rather than with Cost, which fixes a height of 44 and a left-aligned value;
    // the row needs 40 and numbers aligned right. Both the line and its value label must still be
    // stored in the view.
    auto* fuel = Box("Fuel", row, 210, -25, 180, 40);
    Label("Icon", fuel, -20, 0, 140, 40, "Fuel", 26, Style::DimText, TextAlignment::Right);
    view->_fuelConsumptionParent = fuel;
    view->_fuelConsumptionValue = Label("Value", fuel, 70, 0, 60, 40, "", 26, Style::Currency, TextAlignment::Right);
    auto* tickets = Box("Tickets", row, 20, -25, 180, 40);
    Label("Icon", tickets, -20, 0, 140, 40, "Tickets", 26, Style::DimText, TextAlignment::Right);
    view->_onlineTicketConsumptionParent = tickets;
    view->_onlineTicketConsumptionValue = Label("Value", tickets, 70, 0, 60, 40, "", 26, Style::Currency, TextAlignment::Right);
    return RaceItem(row, WithWidgets(row, view));
}

// The row template of the regulation strip: a quick race's title and length on one button.
UI::RaceDataListItemPresenter* QuickRaceCard(GameObject* parent)
{
    constexpr float w = 400, h = 84;
    auto* card = Box("QuickRace", parent, 0, 0, w, h);
    CarWidgets::ListRow(card, w, h);
    auto* view = card->AddComponent<UI::RaceView>();
    view->_title = Label("RaceTitle", card, -50, 0, 260, 50, "", 32, Style::Text, TextAlignment::Left);
    view->_title->Style.Bold = true;
    view->_length = RaceCardWidgets::Length(card, 130, 0, 120, 40, 26, TextAlignment::Right);
    return RaceItem(card, WithWidgets(card, view));
}

// One race selected at a time: a tap on another race deselects the chosen one first, a tap on
// the chosen one changes nothing.
void SingleSelection(UI::RaceDataListPresenter* list)
{
    // Applied to the quick race strip and to each category window's race list, but not to the list
    // of section cards. The limit of one and the deselect-first flag work as a pair: the flag is
    // what makes room for a new choice when the limit is already used up.
    list->_interactions = Korrin::UI::Interations::Select;
    list->_selectedItemsLimit = 1;
    list->_deselectFirstIfLimitIsReached = true;
}

// The regulation races under the section cards: free races against a new opponent every visit.
UI::RegulationRacePresenter* QuickRaces(GameObject* window, float w, float h, const std::shared_ptr<Races::RaceCollectionData>& data,
                                        Korrin::Core::LoadScene* loadGameScene)
{
    // In the 880 high window the strip is centred at -345 and spans -390 to -300, which leaves 10
    // units under the section list that ends at -290. Changing either height means moving the
    // other.
    auto* strip = Box("QuickRaces", window, 0, -h / 2 + 95, w - 80, 90);
    Label("Title", strip, -(w - 80) / 2 + 130, 0, 240, 50, "Quick race", Style::HeadingSize, Style::DimText, TextAlignment::Left);
    // The list starts at -580, right of the title, and ends at the strip's edge at 840, so it is
    // 1420 wide. Three cards of 400 with gaps of 20 take 1240; a fourth would need 1660.
    auto* list = Box("Races", strip, 130, 0, w - 80 - 260, 90);
    auto* row = list->AddComponent<Engine::HorizontalLayoutGroup>();
    row->Spacing = 20;
    row->ChildForceExpandWidth = false;
    auto* races = RowList<UI::RaceDataListView, UI::RaceDataListPresenter>(strip, list, QuickRaceCard(strip));
    SingleSelection(races);
    auto* view = strip->AddComponent<UI::RegulationRaceView>();
    view->_racesList = races;
    // RowList returns only the presenter, so the list's view is fetched from the strip, which
    // carries both the list's components and the regulation ones.
    view->_nestedViews = {Engine::Ref<Korrin::Architecture::MVP::View>(strip->GetComponent<UI::RaceDataListView>())};
    auto* presenter = strip->AddComponent<UI::RegulationRacePresenter>();
    // May be null: the caller passes null when there is no race content, and the strip is built
    // all the same.
    presenter->Data = data;
    presenter->_loadGameScene = loadGameScene;
    presenter->_nestedPresenters = {Engine::Ref<Korrin::Architecture::MVP::Presenter>(races)};
    return presenter;
}

// Builds the window the race categories share: header, scrolling race list on the left, large card
// on the right, and below it either the race button or the missing requirement. View must offer
// the fields filled here, and Presenter a Race method, _loadGameScene and _nestedPresenters. cardY
// and cardHeight move and size only the large card; the boxes under it stay put, so a caller
// changing them must keep the card above -215.
template <class Presenter, class View>
Presenter* CategoryWindow(GameObject& pool, const char* name, const std::string& title, Korrin::Core::LoadScene* loadGameScene,
                          float cardY = 120, float cardHeight = 360)
{
    constexpr float w = 1760, h = 1000;
    auto* window = Layout::WindowPanel(name, pool, w, h, title);
    auto* view = window->AddComponent<View>();
    // The collection's header stands in for the window's own title.
    window->Find("Title")->SetActive(false);
    // The header is 1480 wide and centred at -120, so it ends at 620 and leaves the corner to the
    // close button, centred at 750.
    auto* header = RaceCardWidgets::Collection(window, -120, h / 2 - Style::Padding - 50, 1480, 100, Style::TitleSize);
    view->_racesCollection = header;
    // A long tournament scrolls: the rows sit in a content column that grows with them.
    auto* scrollArea = Box("RacesScroll", window, -w / 2 + 380, -50, 660, h - 200);
    auto* scroll = scrollArea->AddComponent<Engine::ScrollView>();
    scroll->Horizontal = false;
    scroll->Movement = Engine::ScrollView::MovementType::Clamped;
    auto* list = GameObject::Create("Races", scrollArea);
    auto* listRect = list->AddComponent<Engine::RectTransform>();
    // Anchored along the top edge with a top pivot, the column takes the area's width and grows
    // downwards from a fixed top. The fitter supplies the height, hence the zero size. Five rows
    // of 140 with gaps of 16 take 764 of the 800 units; a sixth makes 920 and scrolls.
    listRect->AnchorMin = {0, 1};
    listRect->AnchorMax = {1, 1};
    listRect->Pivot = {0.5f, 1};
    listRect->SizeDelta = {0, 0};
    auto* column = list->AddComponent<Engine::VerticalLayoutGroup>();
    column->Spacing = 16;
    column->ChildForceExpandHeight = false;
    list->AddComponent<Engine::ContentSizeFitter>()->VerticalFit = Engine::ContentSizeFitter::FitMode::PreferredSize;
    scroll->Content = listRect;
    auto* racesList = RowList<UI::RaceDataListView, UI::RaceDataListPresenter>(scrollArea, list, RaceRow(scrollArea));
    // The view needs the scroll view and the column as well, which RowList knows nothing about, so
    // they are set on it afterwards.
    auto* racesListView = scrollArea->GetComponent<UI::RaceDataListView>();
    racesListView->_scrollRect = scroll;
    racesListView->_layoutGroup = column;
    SingleSelection(racesList);
    view->_racesList = racesList;

    auto* large = Box("RaceCard", window, 380, cardY, 900, cardHeight);
    Layout::Rounded(large, Style::Raised);
    auto* card = RaceCard(large, 900, true);
    view->_racesPresenter = card;
    view->_nestedViews = {large->template GetComponent<UI::RaceView>(), header->GetGameObject()->template GetComponent<UI::RaceCollectionView>(),
                          racesListView};

    // Panel 0: the requirement is met and the race button shows; panel 1: what the car lacks.
    auto* ready = Box("Ready", window, 380, -290, 900, 150);
    auto* race = Layout::Button("RaceButton", ready, 0, 0, 520, 130, "RACE", ButtonKind::Main);
    race->GetGameObject()->Find("Label")->GetComponent<Engine::TextLabel>()->Style.FontSize = Style::NumberSize;
    // Placed on exactly the same rectangle as the ready box, so only one of the two can sensibly
    // be visible at a time.
    auto* missing = Box("Missing", window, 380, -290, 900, 150);
    // What the selected car lacks: a car of the race's class, or the one car it asks for.
    Label("Requirement", missing, -230, 0, 400, 80, "Needs a car of class", 36, Style::Error, TextAlignment::Right);
    // The class badge and the required car box cover the same spot beside the label. Both start
    // hidden and are handed to the view separately, as alternatives.
    auto* tier = CarWidgets::TierBadge(missing, 30, 0, 90);
    tier->GetGameObject()->SetActive(false);
    view->_requiredCarTier = tier;
    auto* required = Box("RequiredCar", missing, 160, 0, 420, 100);
    auto* requiredView = required->AddComponent<UI::CarRequirementView>();
    requiredView->_carTierPresenter = CarWidgets::TierBadge(required, -160, 0, 90);
    requiredView->_title = Label("Title", required, 60, 0, 300, 80, "", 36, Style::Text, TextAlignment::Left);
    requiredView->_nestedViews = {Engine::Ref<Korrin::Architecture::MVP::View>(
        requiredView->_carTierPresenter->GetGameObject()->GetComponent<UI::CarTierView>())};
    auto* requiredPresenter = required->AddComponent<UI::CarRequirementPresenter>();
    requiredPresenter->_nestedPresenters = {Engine::Ref<Korrin::Architecture::MVP::Presenter>(requiredView->_carTierPresenter.Get())};
    required->SetActive(false);
    view->_requiredCar = requiredPresenter;
    // The order is the panel number, so swapping the two would show the race button when the
    // requirement is not met.
    view->_panelStates = {ready, missing};

    auto* presenter = window->template AddComponent<Presenter>();
    // Only direct children are listed: the badge inside the required car box is nested in
    // requiredPresenter, while the standalone badge has its own entry.
    presenter->_nestedPresenters = {card, tier, requiredPresenter, header, racesList};
    presenter->_loadGameScene = loadGameScene;
    // The handler keeps a reference that is checked on each click instead of a raw pointer. Inside
    // it, window is the presenter, not the window object of the enclosing function.
    race->OnClick.Subscribe([p = Engine::Ref<Presenter>(presenter)] {
        if (auto* window = p.Get()) window->Race();
    });
    CloseButton(window, w, h);
    Layout::FinishWindow(window, presenter);
    return presenter;
}

// Extends a finished category window with a leaderboard, its two period tabs, a countdown and a
// loading text. CategoryWindow has already filled the nested lists, so everything here is
// appended; assigning a new list would drop the race card, header and race list.
UI::OnlineWindowPresenter* OnlineWindow(GameObject& pool, Korrin::Core::LoadScene* loadGameScene,
                                       const std::shared_ptr<const Cars::ICarCatalog>& cars)
{
    // The large card is shorter here: the leaderboard sits under it.
    auto* presenter = CategoryWindow<UI::OnlineWindowPresenter, UI::OnlineView>(pool, "OnlineWindow", "Online", loadGameScene, 215, 310);
    auto* window = presenter->GetGameObject();
    auto* view = window->GetComponent<UI::OnlineView>();
    // The board spans 55 to -205. The card, at 215 and 310 high, ends at 60, and the boxes below
    // begin at -215, so it just fits between them; the default card would reach down to -60 and
    // cover it.
    auto* board = Box("Leaderboard", window, 380, -75, 900, 260);
    Layout::Rounded(board, Style::Sunken);
    // Fifty rows scroll; the player's own is scrolled to.
    auto* list = BuildLeaderboardList(board, 0, -25, 880, 200, cars);
    view->_leaderboardEntriesList = list;
    view->_leaderboardScroll = list->GetGameObject()->GetComponent<Engine::ScrollView>();
    view->_nestedViews.emplace_back(list->GetGameObject()->GetComponent<UI::RaceLeaderboardEntryListView>());
    presenter->_nestedPresenters.emplace_back(list);
    auto* current = Box("CurrentTab", board, -220, 100, 300, 50);
    auto* last = Box("LastTab", board, 120, 100, 300, 50);
    // The shown period's tab is lit.
    auto* currentImage = Layout::Rounded(current, Style::Highlight);
    auto* lastImage = Layout::Rounded(last, Style::Highlight);
    // Both tab handlers copy this one checked reference; they differ only in the flag they pass,
    // true for the current period and false for the last.
    Engine::Ref<UI::OnlineWindowPresenter> online(presenter);
    Layout::Button("Button", current, 0, 0, 280, 44, "This period")->OnClick.Subscribe([online] {
        if (auto* w = online.Get()) w->SetCurrent(true);
    });
    Layout::Button("Button", last, 0, 0, 280, 44, "Last period")->OnClick.Subscribe([online] {
        if (auto* w = online.Get()) w->SetCurrent(false);
    });
    // These are the tabs' background images, not the buttons. Each button is slightly smaller than
    // its image, so the highlight shows as a rim around it. Current comes first, last second.
    view->_leaderboardButtons = {currentImage, lastImage};
    auto* countdown = Layout::Countdown("Countdown", board, 360, 100, 200, 36, "Resets in ");
    countdown->GetGameObject()->SetActive(false);
    view->_countdownPresenter = countdown;
    view->_nestedViews.emplace_back(countdown->GetGameObject()->GetComponent<Korrin::UI::CountdownView>());
    presenter->_nestedPresenters.emplace_back(countdown);
    // Lies over the list and starts hidden, like the countdown. The view keeps the label's object
    // rather than its text, so the whole label can be switched.
    view->_leaderboardLoading = Label("Loading", board, 0, -30, 400, 50, "Loading...", 32, Style::DimText)->GetGameObject();
    view->_leaderboardLoading->SetActive(false);
    return presenter;
}

// Puts the provider on a child object of its own under the window, so it lives as long as the
// window does. It comes back without data; the caller fills it in.
template <class Provider>
Provider* AddProvider(GameObject* window, const char* name)
{
    return GameObject::Create(name, window)->AddComponent<Provider>();
}

} // namespace

// Builds all five windows into pool and returns the presenters of the chooser and the tournament
// window only; the others are reachable just through the pool. races may be null: the windows are
// still built, with providers that hold no data. The car database is looked up in the application
// scope, so it has to be registered there before this call.
RaceSelectionWindows BuildRaceSelectionWindows(GameObject& pool, const std::shared_ptr<Races::RaceContent>& races,
                                               Korrin::Core::LoadScene* loadGameScene)
{
    RaceSelectionWindows windows;
    constexpr float w = 1760, h = 880;
    auto* window = Layout::WindowPanel("SelectRaceWindow", pool, w, h, "Choose a race");
    auto* view = window->AddComponent<UI::SelectRaceView>();
    auto* sectionList = Box("SectionList", window, 0, 0, w - 80, 580);
    // The inner box holds the layout group and the card copies, the outer one the list's
    // components and the template. Four cards of 400 with gaps of 24 take 1672 of the 1680 units.
    auto* cards = Box("Sections", sectionList, 0, 0, w - 80, 580);
    auto* row = cards->AddComponent<Engine::HorizontalLayoutGroup>();
    row->Spacing = 24;
    row->ChildForceExpandWidth = false;
    auto* sections = RowList<UI::RaceSectionListView, UI::RaceSectionListPresenter>(sectionList, cards, SectionCard(sectionList));
    view->_sections = sections;
    auto* presenter = window->AddComponent<UI::SelectRacePresenter>();
    presenter->_nestedPresenters.emplace_back(sections);
    auto* campaign = AddProvider<CampaignRaceProvider>(window, "CampaignRaceProvider");
    auto* tournament = AddProvider<Races::TournamentRaceProvider>(window, "TournamentRaceProvider");
    auto* duel = AddProvider<DuelRaceProvider>(window, "DuelRaceProvider");
    auto* online = AddProvider<OnlineRaceProvider>(window, "OnlineRaceProvider");
    auto* carTournament = AddProvider<Races::CarTournamentRaceProvider>(window, "CarTournamentRaceProvider");
    // Guards the whole copy, since every line reads through races. The campaign provider's field
    // is named differently from the other four.
    if (races) {
        campaign->_campaign = races->Campaign;
        tournament->_data = races->Tournaments;
        duel->_data = races->Duels;
        online->_data = races->Online;
        carTournament->_data = races->CarTournaments;
    }
    presenter->_campaignRaceProvider = campaign;
    presenter->_tournamentRaceProvider = tournament;
    presenter->_duelRaceProvider = duel;
    presenter->_onlineRaceProvider = online;
    presenter->_carTournamentRaceProvider = carTournament;
    auto* quickRaces = QuickRaces(window, w, h, races ? races->Regulation : nullptr, loadGameScene);
    presenter->_nestedPresenters.emplace_back(quickRaces);
    // The section list and the strip sit side by side in both trees: their presenters were
    // appended above, their views are listed here. Missing one of the two would leave the pair
    // half connected.
    view->_nestedViews = {Engine::Ref<Korrin::Architecture::MVP::View>(sectionList->GetComponent<UI::RaceSectionListView>()),
                          Engine::Ref<Korrin::Architecture::MVP::View>(quickRaces->GetGameObject()->GetComponent<UI::RegulationRaceView>())};
    CloseButton(window, w, h);
    // Comes after the providers, nested presenters and close button are in place, in the same
    // order as at the end of CategoryWindow.
    Layout::FinishWindow(window, presenter);
    windows.Selection = presenter;

    CategoryWindow<UI::CampaignPresenter, UI::CampaignView>(pool, "CampaignWindow", "Campaign", loadGameScene);
    windows.Tournament = CategoryWindow<UI::TournamentPresenter, UI::TournamentView>(pool, "TournamentWindow", "Tournament", loadGameScene);
    CategoryWindow<UI::DuelWindowPresenter, UI::DuelView>(pool, "DuelWindow", "Duel", loadGameScene);
    // Only the online window needs the cars, for its leaderboard rows; the database is passed on
    // as the car catalog interface.
    auto cars = Korrin::Architecture::AppServiceLocator::Instance().Get<ZorvaneDatabase>(Korrin::Architecture::ServiceLocatorScope::Application);
    OnlineWindow(pool, loadGameScene, cars);
    return windows;
}

} // namespace DragRacing::Scenes
