/*
 * Builds the trophy road and daily login windows from shared pieces that the season window uses
 * too. BuildTrackWindow makes the panel, asks BuildTierList and BuildTierProgression for the
 * scrolling rows and the tier-in-progress widget, has BindTrackView tie them to the track's view,
 * and nests their presenters in the window's presenter. The rows come from a single hidden
 * template with a free and a bonus slot, and BuildSlotContent fills each slot. Parts that depend
 * on data, such as packs, item lists and the claim marker, start hidden.
 */
#include "game/Scenes/RewardTrackWindowsUi.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "framework/RPG/UI/ItemListPresenter.h"
#include "framework/UI/CloseAction.h"
#include "framework/UI/ListItemView.h"
#include "game/Scenes/ItemListLayout.h"
#include "game/Scenes/LayoutKit.h"
#include "game/Scenes/ShopWindowsUi.h"
#include "game/UI/RewardTracks/DailyLoginView.h"
#include "game/UI/RewardTracks/DailyLoginWindowPresenter.h"
#include "game/UI/RewardTracks/RewardSlotDataView.h"
#include "game/UI/RewardTracks/RewardSystemTierListItemPresenter.h"
#include "game/UI/RewardTracks/RewardSystemTierListView.h"
#include "game/UI/RewardTracks/RewardSystemTierProgressionView.h"
#include "game/UI/RewardTracks/RewardSystemTierView.h"
#include "game/UI/RewardTracks/TrophyRoadView.h"
#include "game/UI/RewardTracks/TrophyRoadWindowPresenter.h"

namespace DragRacing::Scenes {

namespace {

using Engine::GameObject;
using Layout::Box;
using Layout::ButtonKind;
using Layout::Label;

// Positions in this code are centres measured from the parent's centre, so half of these sizes
// gives an edge: the window's top is at 480 and its right side at 780.
constexpr float WindowWidth = 1560, WindowHeight = 960;
constexpr float RowWidth = 1400, RowHeight = 170, RowSpacing = 14;
// Two slots and the badge share a row 1400 wide. The free slot runs from -530 to 30 and the bonus
// slot from 120 to 680, so a wider slot soon closes the gap of 90 between them.
constexpr float SlotWidth = 560, SlotHeight = 150;
// The pack card is drawn at the shop's size and shrunk into the slot.
constexpr float PackCardWidth = 300, PackCardHeight = 360;
// Slot content is 250 wide in a tier row, so two tiles take 192 of it and a third at this width
// would not fit.
constexpr float ItemTileWidth = 96;

// One slot widget: a frame per reward state (the claim controls sit in the claimable one), the
// pack card or the item list over it.
UI::RewardSlotDataPresenter* Slot(GameObject* row, const char* name, float x, const std::string& caption)
{
    auto* slot = Box(name, row, x, 0, SlotWidth, SlotHeight);
    auto* view = slot->AddComponent<UI::RewardSlotDataView>();
    // The order of the states is relied on below: index 1 carries the claim buttons and the
    // claimable colour, index 2 the "Claimed" label. Both arrays and those indices have to change
    // together.
    const char* art[] = {"art/ui/tracks/slot_locked", "art/ui/tracks/slot_unlocked", "art/ui/tracks/slot_claimed"};
    const char* names[] = {"Locked", "Unlocked", "Claimed"};
    for (int i = 0; i < 3; ++i) {
        auto* state = Layout::Filled(names[i], slot);
        // When the art can't be applied, a plain rounded panel stands in for it, in the claimable
        // colour for index 1 and sunken for the others, and is kept out of raycasts.
        if (!Layout::Art(state, art[i])) Layout::Rounded(state, i == 1 ? Style::Claimable : Style::Sunken)->RaycastTarget = false;
        view->_states.emplace_back(state);
    }
    auto* claimable = view->_states[1].Get();
    // Both claim buttons take the same place, 75 to 265 from the slot's centre, since they are two
    // ways to claim one reward. The plain claim is entry 0 and the advertisement claim entry 1. As
    // children of the claimable frame they are hidden along with it.
    view->_claims.emplace_back(Layout::Button("ClaimButton", claimable, SlotWidth / 2 - 110, 0, 190, 76, "Claim", ButtonKind::Claim));
    view->_claims.emplace_back(Layout::Button("ClaimAdButton", claimable, SlotWidth / 2 - 110, 0, 190, 76, "Watch ad", ButtonKind::Currency));
    Label("Done", view->_states[2].Get(), SlotWidth / 2 - 110, 0, 190, 60, "Claimed", Style::SmallSize, Style::DimText);
    // The caption hangs on the slot and not on a state frame, so it stays when the state changes.
    Label("Caption", slot, -SlotWidth / 2 + 150, SlotHeight / 2 - 22, 180, 30, caption, Style::SmallSize * 0.8f, Style::DimText,
          Engine::TextAlignment::Left);
    // Built after the frames so that it is drawn over them. The box is 250 wide around -50, which
    // ends at 75, exactly where the claim buttons begin; widening it would put the reward under
    // the buttons.
    auto content = BuildSlotContent(slot, *view, -50, -6, 250, SlotHeight - 24);
    auto* presenter = slot->AddComponent<UI::RewardSlotDataPresenter>();
    presenter->_nestedPresenters = content;
    return presenter;
}

// The row template: the tier number on its badge, the two slots, the current tier's highlight.
UI::RewardSystemTierListItemPresenter* TierRow(GameObject* parent, Korrin::Advertisement::ShowRewardedAds* showRewardedAds)
{
    auto* rowObject = Box("TierRowTemplate", parent, 0, 0, RowWidth, RowHeight);
    Layout::Rounded(rowObject, Style::Raised);
    auto* rowView = rowObject->AddComponent<Korrin::UI::ListItemView>();
    // The row has two levels: the outer object is the list item, and this child that fills it
    // carries the tier's own view and presenter.
    auto* tierObject = Layout::Filled("Tier", rowObject);
    auto* view = tierObject->AddComponent<UI::RewardSystemTierView>();
    // The highlight is made before the badge and the slots, so it lies beneath them and does not
    // cover their text or buttons.
    auto* border = Layout::Filled("Current", tierObject);
    if (!Layout::Art(border, "art/ui/tracks/tier_current")) Layout::Rounded(border, Style::Highlight)->RaycastTarget = false;
    view->_border = border;
    auto* badge = Box("Badge", tierObject, -RowWidth / 2 + 80, 0, 110, 110);
    Layout::Art(badge, "art/ui/tracks/tier_badge");
    view->_tierNumber = Layout::Number("TierNumber", badge, 0, 6, 90, 60, "", Style::HeadingSize, Style::Currency);
    auto* freeSlot = Slot(tierObject, "FreeSlot", -RowWidth / 2 + 170 + SlotWidth / 2, "FREE");
    auto* bonusSlot = Slot(tierObject, "BonusSlot", RowWidth / 2 - 20 - SlotWidth / 2, "BONUS");
    view->_freeSlot = freeSlot;
    view->_bonusSlot = bonusSlot;
    auto* tier = tierObject->AddComponent<UI::RewardSystemTierPresenter>();
    // The rewarded-ads component lives on the window's panel and is only pointed to here, so it
    // has to outlive the rows.
    tier->_showRewardedAds = showRewardedAds;
    // Both slots are nested in the tier's presenter as well as held by its view; a slot added to
    // the row needs both entries.
    tier->_nestedPresenters = {Engine::Ref<Korrin::Architecture::MVP::Presenter>(freeSlot),
                               Engine::Ref<Korrin::Architecture::MVP::Presenter>(bonusSlot)};
    auto* row = rowObject->AddComponent<UI::RewardSystemTierListItemPresenter>();
    row->_presenter = tier;
    (void)rowView;
    // The template is only a pattern for the list, so it is hidden to keep it from showing as a
    // row of its own.
    rowObject->SetActive(false);
    return row;
}

// Window is the presenter type put on the panel. TrackView must derive from UI::RewardTrackView,
// because BindTrackView takes it by that base.
template <class Window, class TrackView>
void BuildTrackWindow(GameObject& pool, const char* name, const std::string& title)
{
    // WindowPanel sets this pointer through its last argument; it is used without a check further
    // down, so the call must come first.
    Window* window = nullptr;
    GameObject* panel = Layout::WindowPanel(name, pool, WindowWidth, WindowHeight, title, window);
    auto* view = panel->AddComponent<TrackView>();
    // The daily login's bonus slots are claimed after a rewarded advertisement.
    auto* ads = panel->AddComponent<Korrin::Advertisement::ShowRewardedAds>();
    // The list is 600 high around -60 and so reaches from -360 to 240. Above it come the tier
    // widget at 310 and the progress bar at 360, which leaves the strip below -360 for the close
    // button.
    auto* list = BuildTierList(panel, 0, -60, RowWidth + 40, 600, ads);
    auto* progression = BuildTierProgression(panel, 0, 310);
    BindTrackView(*view, panel, 360, list, progression);
    window->_nestedPresenters = {Engine::Ref<Korrin::Architecture::MVP::Presenter>(list),
                                 Engine::Ref<Korrin::Architecture::MVP::Presenter>(progression)};
    Korrin::UI::CloseAction* close = nullptr;
    Layout::CloseButton(panel, 0, -WindowHeight / 2 + Style::Padding + Style::ButtonHeight / 2, close);
    Layout::FinishWindow(panel, window);
}

} // namespace

std::vector<Engine::Ref<Korrin::Architecture::MVP::Presenter>> BuildSlotContent(GameObject* slot, UI::RewardSlotDataView& view, float x, float y,
                                                                              float w, float h)
{
    // The first pack: the shop's card, shown with its parent.
    auto* pack = Box("Pack", slot, x, y, w, h);
    // The card is laid out at full size and then scaled by height alone. With h = 126, as in a
    // tier slot, the scale is 0.35 and the card becomes 105 by 126. The width w is not considered,
    // so it should be at least five sixths of h.
    auto* card = PackCard("PackCard", pack, 0, 0, PackCardWidth, PackCardHeight);
    const float scale = h / PackCardHeight;
    card->GetGameObject()->Transform().SetLocalScale({scale, scale, 1});
    // The pack and the item list share one box and both start hidden, so an unfilled slot shows
    // neither.
    pack->SetActive(false);
    view._carPackParent = pack;
    view._carPackPresenter = card;

    // Else the items: one tile each, its icon over its amount, a strip in its rarity's colour.
    auto* list = Layout::ItemList("Items", slot, x, y, w, h, ItemTileWidth);
    auto* listObject = list->GetGameObject();
    listObject->SetActive(false);
    view._itemListPresenter = list;
    // The view only points to these two, so the caller has to put the returned list into its slot
    // presenter's nested presenters.
    return {Engine::Ref<Korrin::Architecture::MVP::Presenter>(list), Engine::Ref<Korrin::Architecture::MVP::Presenter>(card)};
}

// Returns the list's presenter without nesting it anywhere. The matching view sits on the same
// object, which BindTrackView depends on.
UI::RewardSystemTierListPresenter* BuildTierList(GameObject* parent, float x, float y, float w, float h,
                                                 Korrin::Advertisement::ShowRewardedAds* showRewardedAds)
{
    const auto rows = Layout::VerticalScrollList("TierList", parent, x, y, w, h, RowSpacing, 16);
    auto* root = rows.Root;
    auto* scroll = rows.Scroll;
    auto* content = rows.Content;
    auto* layout = rows.Rows;

    // The template's parent is the list's root and not the scrolled content, so it takes no place
    // among the rows laid out there.
    auto* row = TierRow(root, showRewardedAds);
    auto* view = root->AddComponent<UI::RewardSystemTierListView>();
    view->_scrollRect = scroll;
    view->_layoutGroup = layout;
    view->_itemTemplate = row;
    view->_itemsParent = content;
    auto* presenter = root->AddComponent<UI::RewardSystemTierListPresenter>();
    // The list offers no interaction on a row as a whole; claims go through the buttons inside the
    // slots.
    presenter->_interactions = Korrin::UI::Interations::None;
    return presenter;
}

// Lays out one line that reads like "Tier 3 [bar] 40 / 100". The current value is aligned right
// and the maximum left, so both stay close to the slash however many digits they have. The view
// and the returned presenter share the widget object.
UI::RewardSystemTierProgressionPresenter* BuildTierProgression(GameObject* parent, float x, float y)
{
    auto* widget = Box("TierProgression", parent, x, y, 700, 44);
    auto* view = widget->AddComponent<UI::RewardSystemTierProgressionView>();
    Label("TierCaption", widget, -290, 0, 120, 40, "Tier", Style::SmallSize, Style::DimText, Engine::TextAlignment::Right);
    view->_tierNumber = Layout::Number("TierNumber", widget, -200, 0, 60, 40, "", Style::BodySize, Style::Currency);
    view->_progress = Layout::ProgressBar("TierBar", widget, 20, 0, 300, 18, Style::Currency);
    view->_current = Layout::Number("Current", widget, 230, 0, 80, 40, "", Style::SmallSize, Style::Text, Engine::TextAlignment::Right);
    Label("Of", widget, 280, 0, 20, 40, "/", Style::SmallSize, Style::DimText);
    view->_max = Layout::Number("Max", widget, 330, 0, 80, 40, "", Style::SmallSize, Style::Text, Engine::TextAlignment::Left);
    return widget->AddComponent<UI::RewardSystemTierProgressionPresenter>();
}

// Fills the track view's fields and its nested views; nesting the two presenters is left to the
// caller. The list and the progression must come from the builders above, because their views are
// looked up on the presenters' own objects. barY is measured from the panel's centre: 360 in the
// track windows, 232 in the season track.
void BindTrackView(UI::RewardTrackView& view, GameObject* panel, float barY, UI::RewardSystemTierListPresenter* list,
                   UI::RewardSystemTierProgressionPresenter* progression)
{
    view._progress = Layout::ProgressBar("Progress", panel, 0, barY, RowWidth, 26);
    view._tierListPresenter = list;
    view._currentTierProgressionPresenter = progression;
    // The marker's place comes from this file's window size whatever panel is passed, which puts
    // it at 710, 420 from the panel's centre.
    auto* marker = Layout::Panel("AnyClaim", panel, WindowWidth / 2 - 70, WindowHeight / 2 - 60, 56, 56, Style::Claimable);
    Layout::Number("Mark", marker, 0, 0, 56, 56, "!", Style::HeadingSize);
    // Hidden at first, so the mark does not show before the claims are known.
    marker->SetActive(false);
    view._anyClaim = marker;
    view._nestedViews = {Engine::Ref<Korrin::Architecture::MVP::View>(list->GetGameObject()->GetComponent<UI::RewardSystemTierListView>()),
                         Engine::Ref<Korrin::Architecture::MVP::View>(progression->GetGameObject()->GetComponent<UI::RewardSystemTierProgressionView>())};
}

// The two windows differ only in presenter type, view type, object name and title; a change to
// their layout belongs in BuildTrackWindow and reaches both.
void BuildRewardTrackWindows(GameObject& pool)
{
    BuildTrackWindow<UI::TrophyRoadWindowPresenter, UI::TrophyRoadView>(pool, "TrophyRoadWindow", "Trophy road");
    BuildTrackWindow<UI::DailyLoginWindowPresenter, UI::DailyLoginView>(pool, "DailyLoginWindow", "Daily login");
}

} // namespace DragRacing::Scenes
