/*
 * Builds the season window: a header with theme, countdown and featured pack, the season's reward
 * track, and a scrolling list of quests. Each builder creates its objects, fills the view's
 * fields, nests the child presenters and returns its own presenter, which BuildSeasonWindow nests
 * in the window's. The track reuses the tier list, progression widget and binding of the other
 * reward track windows. Quest rows come from a hidden template, and their booster refill callback
 * finds its opener through the runtime when it is called. The view also gets two sets of objects,
 * one for a running season and one for none.
 */
#include "game/Scenes/SeasonWindowUi.h"

#include <memory>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedString.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "framework/UI/CloseAction.h"
#include "framework/UI/CountdownPresenter.h"
#include "framework/UI/CountdownView.h"
#include "framework/UI/ListItemView.h"
#include "game/Scenes/LayoutKit.h"
#include "game/Scenes/RewardTrackWindowsUi.h"
#include "game/Scenes/ShopWindowsUi.h"
#include "game/UI/Shop/CarPackPresenter.h"
#include "game/UI/MainMenu/OpenSeasonBoostersWindow.h"
#include "game/UI/RewardTracks/RewardSlotDataView.h"
#include "game/UI/Season/CurrentSeasonPresenter.h"
#include "game/UI/Season/CurrentSeasonView.h"
#include "game/UI/Season/SeasonCarPackView.h"
#include "game/UI/Season/SeasonQuestListItemPresenter.h"
#include "game/UI/Season/SeasonQuestListView.h"
#include "game/UI/Season/SeasonQuestView.h"
#include "game/UI/Season/SeasonQuestsPresenter.h"
#include "game/UI/Season/SeasonQuestsView.h"
#include "game/UI/Season/SeasonRewardsPresenter.h"
#include "game/UI/Season/SeasonRewardsView.h"
#include "game/UI/Season/SeasonThemeView.h"
#include "game/UI/Season/SeasonWindowPresenter.h"
#include "game/UI/Season/SeasonWindowView.h"

namespace DragRacing::Scenes {

namespace {

using Engine::GameObject;
using Layout::Box;
using Layout::ButtonKind;
using Layout::Label;
using Presenters = std::vector<Engine::Ref<Korrin::Architecture::MVP::Presenter>>;

// Half of these sizes gives the edges from the centre: the window's top is at 520, and a quest row
// runs from -720 to 720.
constexpr float WindowWidth = 1600, WindowHeight = 1040;
constexpr float QuestWidth = 1440, QuestHeight = 120;
constexpr std::int32_t SeasonBoosterItem = 6;

// A countdown label reading "<prefix>{countdown}".
Korrin::UI::CountdownPresenter* Countdown(GameObject* parent, const char* name, float x, float y, float w, const std::string& prefix,
                                          Engine::TextAlignment alignment)
{
    auto* object = Box(name, parent, x, y, w, 36);
    auto* text = Label("Text", object, 0, 0, w, 36, "", Style::SmallSize, Style::DimText, alignment);
    auto* localized = text->GetGameObject()->AddComponent<Engine::LocalizedText>();
    // An empty prefix leaves just the placeholder, as the quest rows use it; "Season ends in "
    // gives the header's full sentence.
    localized->SetStringReference(std::make_shared<Engine::LocalizedString>(prefix + "{countdown}"));
    // The view and the presenter sit on the same object. The caller has to nest the returned
    // presenter in its own.
    object->AddComponent<Korrin::UI::CountdownView>()->_countdown = localized;
    return object->AddComponent<Korrin::UI::CountdownPresenter>();
}

// The header: the theme art behind the time left, the featured pack and the claim marker.
UI::CurrentSeasonPresenter* Header(GameObject* panel)
{
    auto* header = Box("SeasonHeader", panel, 0, 370, 1440, 160);
    auto* view = header->AddComponent<UI::CurrentSeasonView>();
    // The theme is the header's first child, so the countdown, the captions and the pack made
    // later are drawn over it.
    auto* theme = Layout::Filled("Theme", header);
    auto* themeView = theme->AddComponent<UI::SeasonThemeView>();
    auto* background = Layout::Filled("Background", theme)->AddComponent<Engine::Image>();
    background->RaycastTarget = false;
    background->SetEnabled(false); // until the season gives its art
    themeView->background = background;
    auto* logo = Box("Logo", theme, -560, 0, 220, 140)->AddComponent<Engine::Image>();
    logo->RaycastTarget = false;
    // Logos of any shape keep their proportions inside the 220 by 140 box.
    logo->PreserveAspect = true;
    // Off until there is a logo to show, for the same reason as the background.
    logo->SetEnabled(false);
    themeView->logo = logo;
    auto* themePresenter = theme->AddComponent<UI::SeasonThemePresenter>();
    auto* countdown = Countdown(header, "Ends", -140, 20, 500, "Season ends in ", Engine::TextAlignment::Left);
    Label("Caption", header, -140, -30, 500, 40, "Season pass", Style::HeadingSize, Style::Currency, Engine::TextAlignment::Left)->Style.Bold = true;
    // The featured pack: the shop's card, shrunk to the header's height.
    auto* pack = Box("SeasonCarPack", header, 500, 0, 320, 160);
    Label("PackCaption", pack, -90, 0, 140, 40, "Season car", Style::SmallSize, Style::DimText, Engine::TextAlignment::Right);
    auto* packView = pack->AddComponent<UI::SeasonCarPackView>();
    auto* card = PackCard("PackCard", pack, 70, 0, 300, 360);
    // 150 / 360 is about 0.42, so the 300 by 360 card becomes 125 by 150 and fits the 160 high
    // header with 5 to spare above and below. A new header height needs a new factor here.
    card->GetGameObject()->Transform().SetLocalScale({150.0f / 360, 150.0f / 360, 1});
    packView->packPresenter = card;
    auto* packPresenter = pack->AddComponent<UI::SeasonCarPackPresenter>();
    // The card is nested in the pack's presenter and not in the header's, so the chain runs from
    // the header to the pack to the card.
    packPresenter->_nestedPresenters = Presenters{Engine::Ref<Korrin::Architecture::MVP::Presenter>(card)};
    auto* claim = Layout::Panel("Claim", header, 700, 60, 48, 48, Style::Claimable);
    Layout::Number("Mark", claim, 0, 0, 48, 48, "!", Style::BodySize);
    // The marker starts hidden, so it shows nothing until a claim is known.
    claim->SetActive(false);
    view->seasonCarPack = packPresenter;
    view->countdownPresenter = countdown;
    view->seasonThemePresenter = themePresenter;
    view->claim = claim;
    auto* presenter = header->AddComponent<UI::CurrentSeasonPresenter>();
    // The view's fields above give access to these parts; this list makes them children of the
    // header's presenter. A new part with a presenter needs an entry in both places.
    presenter->_nestedPresenters = Presenters{Engine::Ref<Korrin::Architecture::MVP::Presenter>(themePresenter),
                                              Engine::Ref<Korrin::Architecture::MVP::Presenter>(packPresenter),
                                              Engine::Ref<Korrin::Architecture::MVP::Presenter>(countdown)};
    return presenter;
}

// A reward widget of a quest row: what it gives, nothing more.
UI::RewardSlotDataPresenter* QuestReward(GameObject* row, const char* name, float x, const std::string& caption)
{
    auto* slot = Layout::Panel(name, row, x, 0, 230, 110, Style::Sunken);
    // Unlike a tier slot, this view gets no state frames and no claim buttons, so its _states and
    // _claims stay empty. The quest row carries the states and the buttons for both rewards
    // itself.
    auto* view = slot->AddComponent<UI::RewardSlotDataView>();
    Label("Caption", slot, 0, 40, 210, 26, caption, Style::SmallSize * 0.75f, Style::DimText);
    // With a height of 76 the pack card is scaled to about 0.21, roughly 63 by 76, and the item
    // list gets the same 210 by 76 box.
    auto content = BuildSlotContent(slot, *view, 0, -10, 210, 76);
    auto* presenter = slot->AddComponent<UI::RewardSlotDataPresenter>();
    presenter->_nestedPresenters = content;
    return presenter;
}

// Makes the pattern for one quest: icon, texts and progress on the left, the two rewards in the
// middle and the current action on the right. The outer object is the list item; its "Quest" child
// carries the quest's view and presenter, and the row's presenter points to the latter.
UI::SeasonQuestListItemPresenter* QuestRow(GameObject* parent)
{
    auto* rowObject = Box("QuestRowTemplate", parent, 0, 0, QuestWidth, QuestHeight);
    Layout::Rounded(rowObject, Style::Raised);
    rowObject->AddComponent<Korrin::UI::ListItemView>();
    auto* questObject = Layout::Filled("Quest", rowObject);
    auto* view = questObject->AddComponent<UI::SeasonQuestView>();
    auto* icon = Box("Icon", questObject, -QuestWidth / 2 + 60, 0, 88, 88)->AddComponent<Engine::Image>();
    icon->PreserveAspect = true;
    icon->RaycastTarget = false;
    // An enabled image without art would show as a blank square, so the icon stays off until it
    // gets one.
    icon->SetEnabled(false);
    view->icon = icon;
    view->title = Label("Title", questObject, -370, 30, 500, 40, "", Style::BodySize, Style::Text, Engine::TextAlignment::Left);
    view->title->Style.Bold = true;
    view->description = Label("Description", questObject, -370, -8, 500, 34, "", Style::SmallSize, Style::DimText, Engine::TextAlignment::Left);
    // The bar is 460 wide around -390 and the title 500 wide around -370, so both begin at -620.
    // The countdown on the same line begins at -115, clear of the bar's end at -160.
    view->progress = Layout::ProgressBar("QuestProgress", questObject, -390, -40, 460, 14, Style::Currency);
    view->countdown = Countdown(questObject, "Ends", -40, -40, 150, "", Engine::TextAlignment::Left);
    auto* free = QuestReward(questObject, "FreeReward", 170, "FREE");
    auto* bonus = QuestReward(questObject, "BonusReward", 420, "BONUS");
    // The view takes a list of free rewards but a single bonus reward; this layout puts one entry
    // in the list.
    view->freeRewards = {Engine::Ref<UI::RewardSlotDataPresenter>(free)};
    view->bonusRewards = bonus;

    // What the row offers now: in progress, the free claim, the bonus claim, all done.
    const char* names[] = {"InProgress", "ClaimFree", "ClaimBonus", "Done"};
    // All four states share one box at the row's right end, as alternatives. Their order is fixed
    // by the names above, and the lines below put the labels and buttons in by index, so a new
    // state in the middle shifts them all.
    for (int i = 0; i < 4; ++i) {
        auto* state = Box(names[i], questObject, QuestWidth / 2 - 100, 0, 180, 96);
        view->rewardsShowStates.emplace_back(state);
    }
    Label("Text", view->rewardsShowStates[0].Get(), 0, 0, 180, 40, "In progress", Style::SmallSize, Style::DimText);
    auto* claimFree = Layout::Button("ClaimButton", view->rewardsShowStates[1].Get(), 0, 0, 170, 76, "Claim", ButtonKind::Claim);
    auto* claimBonus = Layout::Button("ClaimButton", view->rewardsShowStates[2].Get(), 0, 0, 170, 76, "Boost", ButtonKind::Currency);
    // The cost is fixed text under the bonus button; it does not follow any value set on the
    // quest's presenter.
    Label("Cost", view->rewardsShowStates[2].Get(), 0, -46, 180, 24, "1 booster", Style::SmallSize * 0.75f, Style::DimText);
    Label("Text", view->rewardsShowStates[3].Get(), 0, 0, 180, 40, "Done", Style::SmallSize, Style::Claimable);
    view->freeClaimButton = claimFree;
    view->bonusClaimButton = claimBonus;
    // The same two buttons again, this time as plain objects, next to the typed fields used for
    // their clicks.
    view->claimButtons = {Engine::Ref<GameObject>(claimFree->GetGameObject()), Engine::Ref<GameObject>(claimBonus->GetGameObject())};

    auto* quest = questObject->AddComponent<UI::SeasonQuestPresenter>();
    quest->seasonBooster = SeasonBoosterItem;
    // The opener is looked up at each call and not kept, so the template holds no pointer to the
    // panel. If none is found, the call does nothing.
    quest->_openSeasonBoosterRefill = [] {
        if (auto* boosters = Engine::Runtime::Current().FindObjectOfType<UI::OpenSeasonBoostersWindow>()) boosters->Open();
    };
    // The quest drives both rewards and its countdown. The countdown is taken from the view's
    // field, so that field must be set before this point.
    quest->_nestedPresenters = Presenters{Engine::Ref<Korrin::Architecture::MVP::Presenter>(free),
                                          Engine::Ref<Korrin::Architecture::MVP::Presenter>(bonus),
                                          Engine::Ref<Korrin::Architecture::MVP::Presenter>(view->countdown.Get())};
    auto* row = rowObject->AddComponent<UI::SeasonQuestListItemPresenter>();
    row->_presenter = quest;
    // Hidden so that the pattern itself does not appear among the quests.
    rowObject->SetActive(false);
    return row;
}

// Puts the list's view and presenter and the quests' view and presenter on one object, the scroll
// list's root. The list parts are nested in the quests parts, view in view and presenter in
// presenter.
UI::SeasonQuestsPresenter* Quests(GameObject* panel)
{
    // The viewport is 250 high and a row with its spacing takes 132, so a little under two quests
    // are visible and the rest is reached by scrolling.
    const auto rows = Layout::VerticalScrollList("QuestList", panel, 0, -290, QuestWidth + 40, 250, 12, 14);
    auto* root = rows.Root;
    auto* scroll = rows.Scroll;
    auto* content = rows.Content;
    auto* layout = rows.Rows;
    auto* listView = root->AddComponent<UI::SeasonQuestListView>();
    listView->_scrollRect = scroll;
    listView->_layoutGroup = layout;
    // The template hangs on the root, outside the content that the layout group arranges, so it
    // takes no room between the rows.
    listView->_itemTemplate = QuestRow(root);
    listView->_itemsParent = content;
    auto* list = root->AddComponent<UI::SeasonQuestListPresenter>();
    list->_interactions = Korrin::UI::Interations::None;

    auto* view = root->AddComponent<UI::SeasonQuestsView>();
    view->quests = list;
    view->_nestedViews = {Engine::Ref<Korrin::Architecture::MVP::View>(listView)};
    auto* presenter = root->AddComponent<UI::SeasonQuestsPresenter>();
    presenter->_nestedPresenters = Presenters{Engine::Ref<Korrin::Architecture::MVP::Presenter>(list)};
    return presenter;
}

} // namespace

// Stacks the window from the top: title, header, track, quest list, close button. The heights are
// fixed numbers that depend on each other, so making one part taller means moving its neighbours.
void BuildSeasonWindow(GameObject& pool)
{
    UI::SeasonWindowPresenter* window = nullptr;
    auto* panel = Layout::WindowPanel("SeasonWindow", pool, WindowWidth, WindowHeight, "Season", window);
    // Moves the title up to 480, because the header already reaches 450. The title must exist
    // under this name, as the result of Find is used unchecked.
    panel->Find("Title")->GetComponent<Engine::RectTransform>()->AnchoredPosition = {0, WindowHeight / 2 - 40};
    auto* view = panel->AddComponent<UI::SeasonWindowView>();
    // Quest rows look for this component by type when they need the booster refill, so removing it
    // would make that action do nothing.
    panel->AddComponent<UI::OpenSeasonBoostersWindow>();

    auto* header = Header(panel);
    // The season's track: its bar, the tier in progress and the tier rows.
    auto* track = Box("SeasonTrack", panel, 0, 0, WindowWidth, 560);
    auto* trackView = track->AddComponent<UI::SeasonRewardsView>();
    // In the track the list covers -135 to 165, the tier widget lies at 190 and the bar at 232.
    // That keeps the track below the header, which ends at 290, and above the quests, which begin
    // at -165.
    auto* list = BuildTierList(track, 0, 15, 1480, 300, panel->AddComponent<Korrin::Advertisement::ShowRewardedAds>());
    auto* progression = BuildTierProgression(track, 0, 190);
    // The track box is centred on the panel and as wide as the window, so positions inside it
    // equal positions in the window.
    BindTrackView(*trackView, track, 232, list, progression);
    auto* rewards = track->AddComponent<UI::SeasonRewardsPresenter>();
    rewards->_nestedPresenters = Presenters{Engine::Ref<Korrin::Architecture::MVP::Presenter>(list),
                                            Engine::Ref<Korrin::Architecture::MVP::Presenter>(progression)};
    auto* noSeason = Label("NoSeason", panel, 0, 200, 1200, 60, "No season is running. Check back soon!", Style::HeadingSize, Style::DimText);
    auto* quests = Quests(panel);

    // The two sets are opposites: the header and the track belong to a running season, the label
    // to the lack of one. The quest list is in neither set and is reached as a nested view
    // instead.
    view->seasonParts = {Engine::Ref<GameObject>(header->GetGameObject()), Engine::Ref<GameObject>(track)};
    view->noSeasonParts = {Engine::Ref<GameObject>(noSeason->GetGameObject())};
    // The header and the track are shown by their presenters, and only with a season.
    view->_nestedViews = {Engine::Ref<Korrin::Architecture::MVP::View>(quests->GetGameObject()->GetComponent<UI::SeasonQuestsView>())};
    // Only the three top presenters are listed here; the tier list, the quest list, the pack and
    // the countdown are nested one level down in them.
    window->_nestedPresenters = Presenters{Engine::Ref<Korrin::Architecture::MVP::Presenter>(header),
                                           Engine::Ref<Korrin::Architecture::MVP::Presenter>(rewards),
                                           Engine::Ref<Korrin::Architecture::MVP::Presenter>(quests)};
    Korrin::UI::CloseAction* close = nullptr;
    Layout::CloseButton(panel, 0, -WindowHeight / 2 + Style::Padding + Style::ButtonHeight / 2, close);
    Layout::FinishWindow(panel, window);
}

} // namespace DragRacing::Scenes
