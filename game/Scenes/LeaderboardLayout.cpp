/*
 * Builds a scrolling leaderboard from layout blocks and wires its views to its presenters; no
 * score is filled in here. The list function makes the scroll box, then one inactive row which it
 * hands to the list view as the item template, with the scroll content as the parent for the
 * items. Within a row, views hold the labels and images, while the nested lists tie each outer
 * view or presenter to the ones inside it. The car catalogue travels from the caller through the
 * row to the entry presenter.
 */
#include "game/Scenes/LeaderboardLayout.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "framework/RPG/RPGGameDatabase.h"
#include "framework/UI/ListItemView.h"
#include "game/Scenes/CarWidgetsLayout.h"
#include "game/Scenes/LayoutKit.h"
#include "game/Scenes/ProfileUi.h"
#include "game/UI/Races/RaceLeaderboardEntryListItemPresenter.h"
#include "game/UI/Races/RaceLeaderboardEntryListPresenter.h"
#include "game/UI/Races/RaceLeaderboardEntryListView.h"
#include "game/UI/Races/RaceLeaderboardEntryView.h"
#include "game/UI/CarTierView.h"
#include "game/UI/UserAvatarView.h"
#include "game/UI/UserProfileView.h"

namespace DragRacing::Scenes {

namespace {

using Engine::GameObject;
using Layout::Box;
using Layout::Label;
using MvpPresenter = Korrin::Architecture::MVP::Presenter;
using MvpView = Korrin::Architecture::MVP::View;

// Rows repeat every 62 units: ten of them take 10 * 56 + 9 * 6 = 614 before the list's padding.
// The height also sets the avatar's size, and through it where the nickname starts.
constexpr float RowHeight = 56, Spacing = 6;
// The player's own row stands out in the currency colour, a friend's in the claimable green.
constexpr Engine::Color MeColor(0.42f, 0.34f, 0.12f, 1);
constexpr Engine::Color FriendsColor(0.14f, 0.32f, 0.22f, 1);

// Returns the outermost presenter of a chain: the item holds the entry, the entry holds the
// profile and the tier, and the profile holds the avatar. Text labels start empty because this row
// is only a template.
UI::RaceLeaderboardEntryListItemPresenter* Row(GameObject* parent, float w, std::shared_ptr<const Cars::ICarCatalog> cars,
                                               const UI::UserAvatarCatalogs& avatars)
{
    auto* row = Box("LeaderboardRow", parent, 0, 0, w, RowHeight);
    auto* view = row->AddComponent<UI::RaceLeaderboardEntryView>();
    // The strip starts in the same colour as the one given for other players. The view gets the
    // image together with all three colours, so it can recolour the strip for whoever the row
    // shows.
    auto* background = Layout::Rounded(row, Style::Raised);
    view->_background = background;
    view->_me = MeColor;
    view->_friends = FriendsColor;
    view->_others = Style::Raised;
    auto* button = row->AddComponent<Engine::Button>();
    button->TargetGraphic = background;
    button->TransitionMode = Engine::Selectable::Transition::None; // the strip keeps its row colour
    view->_detailButton = button;
    row->AddComponent<Korrin::UI::ListItemView>();

    // From the left: rank, the player as the profile badge shows them (avatar, nickname over the
    // level; whatever width is left), the car's tier and power index, time.
    const float left = -w / 2, right = w / 2;
    view->_rank = Layout::Number("Rank", row, left + 32, 0, 48, RowHeight, "", Style::SmallSize, Style::DimText, Engine::TextAlignment::Right);
    // The 296 is what the other columns take: 64 on the left for the rank and 232 on the right for
    // car and time. With w = 1000 the player spans -436 to 268, the car box 272 to 388 and the
    // time 392 to 492. The avatar is 50 wide and the text starts 60 from the player's left edge,
    // so 10 units part them. Changing one column means changing this sum too.
    const float playerWidth = w - 296, avatarSize = RowHeight - 6, textX = avatarSize / 2 + 6, textW = playerWidth - avatarSize - 8;
    auto* player = Box("Player", row, left + 64 + playerWidth / 2, 0, playerWidth, RowHeight);
    auto* profileView = player->AddComponent<UI::UserProfileView>();
    auto* avatar = AvatarWidget(player, -playerWidth / 2 + avatarSize / 2, 0, avatarSize, avatars);
    profileView->_avatarPresenter = avatar;
    profileView->_nickname = Label("Nickname", player, textX, 10, textW, 30, "", Style::SmallSize * 0.9f, Style::Text, Engine::TextAlignment::Left);
    auto* level = Box("Level", player, textX, -14, textW, 22);
    Label("Caption", level, -textW / 2 + 14, 0, 28, 22, "Lv", Style::SmallSize * 0.7f, Style::DimText, Engine::TextAlignment::Left);
    // The caption takes the first 28 units of the level line; the value starts at 30 and runs to
    // the line's end, hence the centre at 15 and the width of textW - 30.
    profileView->_level = Label("Value", level, 15, 0, textW - 30, 22, "", Style::SmallSize * 0.75f, Style::DimText, Engine::TextAlignment::Left);
    // The avatar widget returns its presenter, so its view is fetched from the same object. View
    // and presenter are nested separately, and both links have to be kept when a widget is added
    // or replaced.
    profileView->_nestedViews = {Engine::Ref<MvpView>(avatar->GetGameObject()->GetComponent<UI::UserAvatarView>())};
    auto* profile = player->AddComponent<UI::UserProfilePresenter>();
    profile->_nestedPresenters = {Engine::Ref<MvpPresenter>(avatar)};
    auto* car = Box("TierAndPowerIndex", row, right - 170, 0, 116, RowHeight);
    auto* tier = CarWidgets::TierBadge(car, -38, 0, 36);
    view->_tierPresenter = tier;
    Label("Caption", car, 4, 0, 30, RowHeight, "PI", Style::SmallSize * 0.8f, Style::DimText, Engine::TextAlignment::Left);
    view->_powerIndex = Label("PowerIndex", car, 42, 0, 44, RowHeight, "", Style::SmallSize, Style::DimText, Engine::TextAlignment::Left);
    // The tier badge and both power index labels share this box, so the view can address the whole
    // car column through one object.
    view->_tierAndPowerindex = car;
    view->_score = Layout::Number("Score", row, right - 58, 0, 100, RowHeight, "", Style::SmallSize, Style::Currency,
                                  Engine::TextAlignment::Right);
    view->_userProfilePresenter = profile;
    view->_nestedViews = {Engine::Ref<MvpView>(profileView),
                          Engine::Ref<MvpView>(tier->GetGameObject()->GetComponent<UI::CarTierView>())};

    auto* entry = row->AddComponent<UI::RaceLeaderboardEntryPresenter>();
    entry->_cars = std::move(cars);
    entry->_nestedPresenters = {Engine::Ref<MvpPresenter>(profile), Engine::Ref<MvpPresenter>(tier)};
    auto* item = row->AddComponent<UI::RaceLeaderboardEntryListItemPresenter>();
    item->_presenter = entry;
    item->_nestedPresenters = {Engine::Ref<MvpPresenter>(entry)};
    // Switched off once everything is wired, so the template itself doesn't show as a row.
    row->SetActive(false);
    return item;
}

} // namespace

UI::RaceLeaderboardEntryListPresenter* BuildLeaderboardList(GameObject* parent, float x, float y, float w, float h,
                                                            std::shared_ptr<const Cars::ICarCatalog> cars)
{
    const auto rows = Layout::VerticalScrollList("Rows", parent, x, y, w, h, Spacing, 8);
    auto* view = rows.Root->AddComponent<UI::RaceLeaderboardEntryListView>();
    view->_scrollRect = rows.Scroll;
    view->_layoutGroup = rows.Rows;
    // The avatar art, for the rows' profile widgets; the pack tags are the RPG database's.
    const auto rpg = Korrin::Architecture::AppServiceLocator::Instance().Get<Korrin::RPG::RPGGameDatabase>(
        Korrin::Architecture::ServiceLocatorScope::Application);
    // The template hangs under the list's root, not under the content, so the layout group doesn't
    // count it as a row. It is 40 narrower than the list, which leaves 20 on each side when
    // centred.
    view->_itemTemplate = Row(rows.Root, w - 40, std::move(cars), ReadAvatarCatalogs(rpg.get()));
    view->_itemsParent = rows.Content;
    auto* list = rows.Root->AddComponent<UI::RaceLeaderboardEntryListPresenter>();
    list->_interactions = Korrin::UI::Interations::None;
    return list;
}

} // namespace DragRacing::Scenes
