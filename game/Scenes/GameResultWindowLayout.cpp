/*
 * Builds the two windows that end a race, as trees of panels, labels and buttons wired to a view
 * and a presenter. Common makes what both windows have and is instantiated once for the offline
 * presenter and once for the online one; each builder then adds its own parts to the panel and
 * view it gets back. Widgets go into the view's fields, while parts with their own logic also join
 * the nested presenter and nested view lists. Common has to run first, because it assigns the
 * presenter list that the builders append to, and FinishWindow closes each build.
 */
#include "game/Scenes/GameResultWindowLayout.h"

#include <string>

#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "framework/Core/LoadScene.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "game/Database/ZorvaneDatabase.h"
#include "game/Scenes/ItemListLayout.h"
#include "game/Scenes/LayoutKit.h"
#include "game/Scenes/LeaderboardLayout.h"
#include "game/Scenes/RaceCardWidgets.h"
#include "game/UI/Races/RaceLengthView.h"
#include "framework/UI/CountdownView.h"
#include "game/UI/Races/RaceLeaderboardEntryListView.h"
#include "game/Scenes/RaceScenes.h"
#include "game/Scenes/SceneNames.h"
#include "game/Scenes/SponsorPayoutsUi.h"
#include "game/Scenes/Style.h"
#include "framework/RPG/UI/ItemListPresenter.h"
#include "framework/RPG/UI/ItemListView.h"
#include "game/UI/CarDataPresenter.h"
#include "game/UI/CarDataView.h"
#include "game/UI/GameResult/CarGameResultView.h"
#include "game/UI/Races/RacePresenter.h"
#include "game/UI/Races/RaceView.h"
#include "game/UI/GameResult/GameResultPresenter.h"
#include "game/UI/GameResult/GameResultView.h"
#include "game/UI/GameResult/OnlineGameResultWindowPresenter.h"
#include "game/UI/SponsorPayoutsPresenter.h"

namespace DragRacing::Scenes {

namespace {

using Engine::GameObject;

// Positions below are offsets from the parent's centre, so the panel reaches 780 to each side and
// 480 up and down.
constexpr float Width = 1560;
constexpr float Height = 960;

// One car's column: who it is, the winner badge, the time, the acceleration time and top speed.
UI::CarGameResultPresenter* CarColumn(const char* name, GameObject* panel, float x, const char* who)
{
    // With centres at -370 and 370 and a width of 700, the player's column spans -720 to -20 and
    // the opponent's 20 to 720, which leaves a gap of 40 between them and 60 to the window's
    // edges.
    auto* column = Layout::Panel(name, panel, x, 170, 700, 380, Style::Raised);
    auto* view = column->AddComponent<UI::CarGameResultView>();
    Layout::Label("Who", column, 0, 150, 640, 44, who, Style::HeadingSize, Style::DimText);
    view->_carName = Layout::Label("CarName", column, 0, 95, 640, 44, "", Style::HeadingSize);
    auto* winner = Layout::Panel("Winner", column, 250, 150, 150, 48, Style::Claimable);
    Layout::Number("Label", winner, 0, 0, 150, 48, "WINNER", Style::SmallSize);
    // The view gets the whole badge panel, not its label, so the background and the text are
    // switched together.
    view->_winner = winner;
    view->_raceTime = Layout::Number("RaceTime", column, 0, 15, 640, 80, "", Style::NumberSize * 1.3f, Style::Currency);
    // This caption is handed to the view along with its value below; the top speed caption is
    // fixed text that the view has no reference to.
    view->_0to100_TimeImage = Layout::Label("AccelerationLabel", column, -160, -70, 300, 40, "0-100 KPH", Style::BodySize, Style::DimText);
    view->_0to100_Time = Layout::Number("AccelerationTime", column, -160, -120, 300, 50, "", Style::HeadingSize);
    Layout::Label("TopSpeedLabel", column, 160, -70, 300, 40, "Top speed", Style::BodySize, Style::DimText);
    view->_maxSpeed = Layout::Number("MaxSpeed", column, 160, -120, 300, 50, "", Style::HeadingSize);
    // The presenter shares the object with the view, and no field set here ties the two, so keep
    // both on the column.
    return column->AddComponent<UI::CarGameResultPresenter>();
}

Korrin::Core::LoadScene* Loader(GameObject* window, const char* name, const char* scene)
{
    // Each loader sits on its own named child of the window, so the way to the menu and the way to
    // the next race keep separate scene names.
    auto* load = GameObject::Create(name, window)->AddComponent<Korrin::Core::LoadScene>();
    load->_scene = scene;
    load->_async = true;  // the press that asked for it finishes first
    return load;
}

// What both windows share; the presenter is T.
template <class T>
T* Common(GameObject*& panel, const char* name, GameObject& pool, UI::GameResultView*& view)
{
    // WindowPanel fills this pointer in, and its type decides which presenter the panel gets. The
    // panel and the view go back to the caller through the reference parameters.
    T* window = nullptr;
    panel = Layout::WindowPanel(name, pool, Width, Height, "Race result", window);
    view = panel->AddComponent<UI::GameResultView>();
    // Index 0 is the player and index 1 the opponent; the presenter list below reads them by these
    // positions.
    view->_carResults = {Engine::Ref<UI::CarGameResultPresenter>(CarColumn("PlayerResult", panel, -370, "You")),
                         Engine::Ref<UI::CarGameResultPresenter>(CarColumn("OpponentResult", panel, 370, "Opponent"))};
    // This assignment replaces the whole list, so it has to stay ahead of every emplace_back on
    // it, here and in the builders.
    window->_nestedPresenters = {Engine::Ref<Korrin::Architecture::MVP::Presenter>(view->_carResults[0].Get()),
                                 Engine::Ref<Korrin::Architecture::MVP::Presenter>(view->_carResults[1].Get())};
    Layout::Label("RewardsTitle", panel, -600, -70, 300, 44, "Rewards", Style::HeadingSize, Style::DimText, Engine::TextAlignment::Left);
    auto* rewards = Layout::ItemList("Rewards", panel, 0, -90, 900, 120, 120, Engine::ChildAlignment::MiddleLeft);
    view->_rewardsList = rewards;
    window->_nestedPresenters.emplace_back(rewards);
    // The list's view is found through its presenter's object, so this relies on ItemList putting
    // both on the same one.
    view->_nestedViews.emplace_back(rewards->GetGameObject()->GetComponent<Korrin::RPG::UI::ItemListView>());

    // The next race: its button with title and count, and the race it leads to.
    auto* next = Layout::Button("NextRaceButton", panel, 500, -380, 420, 110, "", Layout::ButtonKind::Main);
    // The button's own caption is empty because two labels stand in for it. The title, 50 high at
    // 14, ends at -11, just where the description, 34 high at -28, begins.
    view->_nextRace = next;
    view->_nextRaceTitle = Layout::Number("Title", next->GetGameObject(), 0, 14, 400, 50, "Next Race", Style::HeadingSize);
    view->_nextRaceDescription = Layout::Label("Description", next->GetGameObject(), 0, -28, 400, 34, "", Style::SmallSize);
    // The next race's card above its button, shown and hidden with it.
    auto* card = Layout::Panel("NextRaceCard", next->GetGameObject(), -70, 150, 560, 130, Style::Raised);
    // The card is a child of the button, so its offset counts from the button's centre at 500.
    // Centred there, a width of 560 would reach 780, the window's very edge; the shift of -70 ends
    // it at 710.
    auto* cardView = card->AddComponent<UI::RaceView>();
    cardView->_title = Layout::Label("RaceTitle", card, -50, 28, 420, 50, "", Style::HeadingSize, Style::Text, Engine::TextAlignment::Left);
    cardView->_title->Style.Bold = true;
    cardView->_length = RaceCardWidgets::Length(card, 180, 28, 160, 40, Style::SmallSize, Engine::TextAlignment::Right);
    cardView->_opponent = RaceCardWidgets::OpponentLine(card, -50, -28, 420, 40, Style::SmallSize, Engine::TextAlignment::Left);
    cardView->_difficulty = RaceCardWidgets::Difficulty(card, 180, -28, 160, 40, Style::SmallSize, Engine::TextAlignment::Right);
    auto* cardPresenter = card->AddComponent<UI::RacePresenter>();
    // The card's view fields must be set by now, since both lists are built from them. Length and
    // opponent are entered as presenters and as views, the difficulty as a presenter only.
    cardPresenter->_nestedPresenters = {Engine::Ref<Korrin::Architecture::MVP::Presenter>(cardView->_length.Get()),
                                        Engine::Ref<Korrin::Architecture::MVP::Presenter>(cardView->_difficulty.Get())};
    cardPresenter->_nestedPresenters.emplace_back(cardView->_opponent.Get());
    cardView->_nestedViews = {Engine::Ref<Korrin::Architecture::MVP::View>(cardView->_length->GetGameObject()->GetComponent<UI::RaceLengthView>()),
                              Engine::Ref<Korrin::Architecture::MVP::View>(cardView->_opponent->GetGameObject()->GetComponent<UI::CarDataView>())};
    window->_nestedPresenters.emplace_back(cardPresenter);
    view->_racePresenter = cardPresenter;
    // NextRace, like OpenMainMenu below, is looked up on T at compile time, so any presenter used
    // with Common must offer both.
    Layout::OnClick(next, window, &T::NextRace);

    auto* menu = Layout::Button("MainMenuButton", panel, 40, -380, 360, 110, "Main menu");
    view->_mainMenu = menu->GetGameObject();
    Layout::OnClick(menu, window, &T::OpenMainMenu);
    // Both badges are children of the menu button and disappear with it. At 160 and 115 with a
    // width of 40 they stand 5 apart, so the two can show at once.
    auto* trophy = Layout::Panel("TrophyRoadNotification", menu->GetGameObject(), 160, 45, 40, 40, Style::Accent);
    Layout::Number("Label", trophy, 0, 0, 40, 40, "!", Style::SmallSize);
    view->_mainMenuNotificationTrophyRoad = trophy;
    auto* upgrade = Layout::Panel("UpgradeNotification", menu->GetGameObject(), 115, 45, 40, 40, Style::Currency);
    Layout::Number("Label", upgrade, 0, 0, 40, 40, "+", Style::SmallSize, Style::FieldText);
    view->_mainMenuNotificationUpgrade = upgrade;

    window->_loadMainMenu = Loader(panel, "LoadMainMenu", MenuScene);
    window->_loadGame = Loader(panel, "LoadGame", RaceScene);
    window->_ignoreCloseAction = true;  // the race is over: only its buttons lead on
    return window;
}

} // namespace

GameObject* BuildGameResultWindow(GameObject& windowPool)
{
    GameObject* panel = nullptr;
    UI::GameResultView* view = nullptr;
    auto* window = Common<UI::GameResultPresenter>(panel, "GameResultWindow", windowPool, view);
    auto* sponsor = Layout::Box("SponsorSlot", panel, -490, -310, 520, 240);
    window->_sponsorPayoutsPresenter = BuildSponsorPayoutsPanel(*sponsor);
    // The slot alone decides where the payout panel sits: this clears whatever position its
    // builder gave it. To move the panel, move the slot.
    window->_sponsorPayoutsPresenter->GetGameObject()->GetComponent<Engine::RectTransform>()->AnchoredPosition = {0, 0};
    window->_nestedPresenters.push_back(Engine::Ref<Korrin::Architecture::MVP::Presenter>(window->_sponsorPayoutsPresenter.Get()));
    // Shown after the onboarding's first race: the upgrades window is the menu's, whose onboarding
    // opens it on the first nitro step.
    auto* upgrades = Layout::Button("UpgradesButton", panel, 40, -250, 360, 80, "Upgrades");
    Layout::OnClick(upgrades, window, &UI::GameResultPresenter::OpenMainMenu);
    window->_upgradesButton = upgrades;
    // Comes after every child and nested presenter has been added; put new parts above it.
    Layout::FinishWindow(panel, window);
    return panel;
}

GameObject* BuildOnlineGameResultWindow(GameObject& windowPool)
{
    GameObject* panel = nullptr;
    UI::GameResultView* view = nullptr;
    auto* window = Common<UI::OnlineGameResultWindowPresenter>(panel, "OnlineGameResultWindow", windowPool, view);
    auto* board = Layout::Panel("Leaderboard", panel, -490, -300, 520, 300, Style::Sunken);
    // The database is looked up while the window is being built, so it must be registered in the
    // application scope before that.
    auto cars = Korrin::Architecture::AppServiceLocator::Instance().Get<ZorvaneDatabase>(Korrin::Architecture::ServiceLocatorScope::Application);
    auto* list = BuildLeaderboardList(board, 0, 0, 520, 300, cars);
    // The list is entered three times: as the view's field, as a nested view and as a nested
    // presenter.
    view->_leaderboardEntriesList = list;
    view->_nestedViews.emplace_back(list->GetGameObject()->GetComponent<UI::RaceLeaderboardEntryListView>());
    window->_nestedPresenters.emplace_back(list);
    auto* loading = Layout::Label("Loading", board, 0, 0, 480, 44, "Loading...", Style::BodySize, Style::DimText);
    // Starts hidden; the view keeps the object rather than the label, so it can switch the text on
    // and off.
    loading->GetGameObject()->SetActive(false);
    view->_leaderboardLoading = loading->GetGameObject();
    auto* end = Layout::Countdown("Reset", panel, -490, -470, 520, 36, "Resets in ");
    end->GetGameObject()->SetActive(false);
    // Not a nested view: showing the window would show it with no moment to count down to.
    view->_countdownPresenter = end;
    window->_nestedPresenters.emplace_back(end);
    Layout::FinishWindow(panel, window);
    return panel;
}

} // namespace DragRacing::Scenes
