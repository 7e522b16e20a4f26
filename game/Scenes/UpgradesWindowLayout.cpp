/*
 * Builds the upgrades window from code: a scrolling list of sections on the left, and on the right
 * the chosen section's detail, the parameters and the power index gain. Helpers in the unnamed
 * namespace each build one widget, fill its view's fields and return its presenter. The builder at
 * the end places them and gathers their views and presenters into the window's nested lists.
 * Positions are offsets from the centre of the parent, which is why the sums below start from half
 * a width or height.
 */
#include "game/Scenes/UpgradesWindowLayout.h"

#include "engine/assets/Assets.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/Toggle.h"
#include "framework/RPG/UI/ItemPresenter.h"
#include "framework/RPG/UI/ItemView.h"
#include "framework/UI/BadgeView.h"
#include "framework/UI/CloseAction.h"
#include "framework/UI/ListItemView.h"
#include "game/Scenes/CarWidgetsLayout.h"
#include "game/Scenes/LayoutKit.h"
#include "game/UI/CarDataView.h"
#include "game/UI/CarParameterListView.h"
#include "game/UI/CurrentCarDataPresenter.h"
#include "game/UI/Garage/CarUpgradeBadgePresenter.h"
#include "game/UI/Garage/CategoryUpgradeDetailPresenter.h"
#include "game/UI/Garage/CategoryUpgradeDetailView.h"
#include "game/UI/Garage/CategoryUpgradesListItemPresenter.h"
#include "game/UI/Garage/CategoryUpgradesListView.h"
#include "game/UI/Garage/UpgradeSectionInfoPresenter.h"
#include "game/UI/Garage/UpgradeSectionInfoView.h"
#include "game/UI/Garage/UpgradesPresenter.h"
#include "game/UI/Garage/UpgradesView.h"
#include "game/UI/Shop/PricePresenter.h"
#include "game/UI/Shop/PriceView.h"

namespace DragRacing::Scenes {

namespace {

using Engine::GameObject;
using Layout::Box;
using Layout::Label;
using MvpPresenter = Korrin::Architecture::MVP::Presenter;
using MvpView = Korrin::Architecture::MVP::View;

// Canvas units. A row is 40 narrower than the list, which leaves 20 free on each side when it is
// centred.
constexpr float W = 1760, H = 960, ListWidth = 700, RowWidth = 660, RowHeight = 96;
// Icons keeps this order in the lists it returns, so a presenter that picks an icon by index
// depends on it.
const char* const CategoryIcons[] = {"upgrade_engine", "upgrade_transmission", "upgrade_clutch", "upgrade_intake",
                                     "upgrade_suspension", "upgrade_tires", "upgrade_nitro"};

// Loads the seven section icons at the given size. The row template asks for 64 and the detail for
// 120, each matching the size of the icon widget it fills.
std::vector<std::shared_ptr<Engine::Sprite>> Icons(int size)
{
    std::vector<std::shared_ptr<Engine::Sprite>> icons;
    for (const char* art : CategoryIcons) icons.push_back(Engine::Assets::Current().LoadSprite(std::string("art/ui/") + art, size));
    return icons;
}

// A level mark: the unlit slot, lit while the toggle is on; it takes no press.
Engine::Toggle* LevelMark(GameObject* parent, int index, float x, float y)
{
    // Object names count from one while the index counts from zero, so index 0 becomes Level1.
    auto* mark = Box(("Level" + std::to_string(index + 1)).c_str(), parent, x, y, 48, 18);
    auto* off = mark->AddComponent<Engine::Image>();
    off->Sprite = Engine::Assets::Current().LoadSprite("art/ui/level_off", 18);
    off->RaycastTarget = false;
    auto* on = Box("On", mark, 0, 0, 48, 18)->AddComponent<Engine::Image>();
    on->Sprite = Engine::Assets::Current().LoadSprite("art/ui/level_on", 18);
    on->RaycastTarget = false;
    auto* toggle = mark->AddComponent<Engine::Toggle>();
    // The lit image lies over the unlit one as the toggle's check graphic, so switching the toggle
    // changes the mark without swapping sprites.
    toggle->CheckGraphic = on;
    toggle->SetInteractable(false);
    // The mark starts unlit, and setting it this way raises no change event during construction.
    toggle->SetIsOnWithoutNotify(false);
    return toggle;
}

// Builds the row template of the section list. Its presenters form a chain, each listing the next
// as nested: the list item holds the section presenter, which holds the badge presenter. The row
// is switched off at the end because it serves as a template.
UI::CategoryUpgradesListItemPresenter* SectionRow(GameObject* parent)
{
    auto* row = Box("UpgradeSection", parent, 0, 0, RowWidth, RowHeight);
    CarWidgets::ListRow(row, RowWidth, RowHeight);
    auto* view = row->AddComponent<UI::UpgradeSectionInfoView>();
    view->_icon = CarWidgets::Icon("Icon", row, -RowWidth / 2 + 50, 0, 64, "");
    view->_title = Label("SectionTitle", row, -90, 18, 300, 44, "", Style::BodySize, Style::Text, Engine::TextAlignment::Left);
    view->_title->Style.Bold = true;
    // Six marks, 56 apart and 48 wide, so 8 units separate neighbours. Their centres run from -210
    // to -210 + 5 * 56 = 70. They are added in level order, so a position in the view's list is
    // the level's index.
    for (int i = 0; i < 6; ++i) view->_levels.emplace_back(LevelMark(row, i, -210 + static_cast<float>(i) * 56, -24));
    // The badge: a dot in the currency colour while a step can be bought.
    auto* badgeObject = Box("UpgradeBadge", row, RowWidth / 2 - 40, 0, 36, 36);
    Layout::Rounded(badgeObject, Style::Claimable)->RaycastTarget = false;
    Label("Mark", badgeObject, 0, 0, 36, 36, "!", Style::SmallSize)->Style.Bold = true;
    badgeObject->AddComponent<Korrin::UI::BadgeView>();
    auto* badge = badgeObject->AddComponent<UI::CarUpgradeBadgePresenter>();
    // Hidden from the start, so a row shows no mark until something switches the badge on.
    badgeObject->SetActive(false);
    auto* section = row->AddComponent<UI::UpgradeSectionInfoPresenter>();
    section->_icons = Icons(64);
    section->_badge = badge;
    section->_nestedPresenters = {Engine::Ref<MvpPresenter>(badge)};
    auto* item = row->AddComponent<UI::CategoryUpgradesListItemPresenter>();
    item->_presenter = section;
    item->_nestedPresenters = {Engine::Ref<MvpPresenter>(section)};
    row->SetActive(false);
    return item;
}

// Builds the left column: the scroll area, its row template, and the list's view and presenter,
// all on the area object.
UI::CategoryUpgradesListPresenter* SectionList(GameObject* window)
{
    // The centre is -880 + 24 + 350 = -506, so the list starts one padding in from the window's
    // left edge. Its height is 960 - 160 = 800, and the shift of -30 leaves 110 free above for the
    // title and 50 below.
    auto* area = Box("Sections", window, -W / 2 + Style::Padding + ListWidth / 2, -30, ListWidth, H - 160);
    auto* content = CarWidgets::ScrollColumn(area, 8);
    auto* view = area->AddComponent<UI::CategoryUpgradesListView>();
    // The template is a child of the area and not of the content, so it takes no place among the
    // scrolled rows.
    view->_itemTemplate = SectionRow(area);
    view->_itemsParent = content;
    // Relies on ScrollColumn having put the scroll view on the area, so that call must come first.
    view->_scrollRect = area->GetComponent<Engine::ScrollView>();
    auto* list = area->AddComponent<UI::CategoryUpgradesListPresenter>();
    list->_interactions = Korrin::UI::Interations::Select;
    // One section at a time feeds the detail. With the limit at one, the flag below lets a new
    // choice replace the old one instead of being refused.
    list->_selectedItemsLimit = 1;
    list->_deselectFirstIfLimitIsReached = true;
    return list;
}

// A price button: the price on a button that buys the step with it.
Engine::Button* PriceButton(GameObject* parent, int index, float x, float y, UI::Shop::PricePresenter*& price)
{
    auto* object = Box(("PriceButton" + std::to_string(index + 1)).c_str(), parent, x, y, 300, 84);
    // The shared helper puts the button component on this object and returns the price presenter.
    // That is why the button is fetched from the object afterwards and the presenter goes out
    // through the reference parameter.
    price = CarWidgets::PriceButton(object);
    return object->GetComponent<Engine::Button>();
}

// Builds the right-hand panel for the chosen section: icon, title, level and a footer with two
// price buttons. Each price is stored in the view and nested in the detail presenter, so the two
// lists grow together.
UI::CategoryUpgradeDetailPresenter* Detail(GameObject* window, float x, float y, float w)
{
    auto* root = Layout::Panel("Detail", window, x, y, w, 330, Style::Raised);
    auto* view = root->AddComponent<UI::CategoryUpgradeDetailView>();
    view->_icon = CarWidgets::Icon("Icon", root, -w / 2 + 90, 70, 120, "");
    view->_title = Layout::Number("DetailTitle", root, -40, 100, 420, 64, "", Style::TitleSize, Style::Text, Engine::TextAlignment::Left);
    Label("LevelCaption", root, -120, 30, 260, 44, "Level", Style::BodySize, Style::DimText, Engine::TextAlignment::Left);
    view->_level = Layout::Number("DetailLevel", root, 40, 30, 100, 60, "", Style::NumberSize, Style::Currency, Engine::TextAlignment::Left);
    auto* footer = Box("Footer", root, 0, -90, w - 40, 120);
    Label("BuyCaption", footer, -w / 2 + 130, 0, 200, 44, "Next step", Style::BodySize, Style::DimText, Engine::TextAlignment::Left);
    auto* detail = root->AddComponent<UI::CategoryUpgradeDetailPresenter>();
    detail->_icons = Icons(120);
    for (int i = 0; i < 2; ++i) {
        UI::Shop::PricePresenter* price = nullptr;
        // The centres are 20 and 20 + 320 = 340. Buttons are 300 wide, which leaves 20 between
        // them.
        auto* button = PriceButton(footer, i, 20 + static_cast<float>(i) * 320, 0, price);
        // The position in this list must equal the index passed to BuyUpgrade below, or a button
        // would buy with a price other than the one it shows.
        view->_prices.emplace_back(price);
        detail->_nestedPresenters.emplace_back(price);
        // The handler holds a reference it checks on each press, so a press after the detail is
        // gone does nothing. The index is captured by value because the loop variable ends with
        // its iteration.
        Engine::Ref<UI::CategoryUpgradeDetailPresenter> ref(detail);
        button->OnClick.Subscribe([ref, i] {
            if (auto* d = ref.Get()) d->BuyUpgrade(i);
        });
    }
    view->_footer = footer;
    return detail;
}

} // namespace

// Creates the window and its parts, then links them. The nested lists are filled last because they
// need the finished parts, and the views are looked up on the presenters' own objects.
UI::UpgradesPresenter* BuildUpgradesWindow(GameObject& pool)
{
    UI::UpgradesPresenter* window = nullptr;
    // WindowPanel hands back the window's presenter through its last argument, so the pointer is
    // set only after this call.
    auto* panel = Layout::WindowPanel("UpgradesWindow", pool, W, H, "Upgrades", window);
    auto* view = panel->AddComponent<UI::UpgradesView>();
    auto* sections = SectionList(panel);
    view->_sections = sections;
    // Three paddings are taken off: left of the list, between the columns and right of the detail.
    // That gives 1760 - 700 - 72 = 988, and the centre below is 880 - 24 - 494 = 362.
    const float rightWidth = W - ListWidth - 3 * Style::Padding;
    const float rightX = W / 2 - Style::Padding - rightWidth / 2;
    auto* detail = Detail(panel, rightX, 180, rightWidth);
    view->_detail = detail;
    // The car being upgraded.
    auto* carObject = Box("UpgradedCar", detail->GetGameObject(), rightWidth / 2 - 230, 70, 440, 170);
    // The card lies inside the detail panel on screen, but its presenter and view are nested in
    // the window, not in the detail.
    auto* car = CarWidgets::CarCard<UI::CurrentCarDataPresenter>(carObject, 440, 170, 256);
    auto* params = CarWidgets::ParameterList(panel, rightX + 100, -170, rightWidth - 260);
    view->_params = params;
    Label("GainCaption", panel, rightX - 200, -360, 360, 56, "Power index gain", Style::BodySize, Style::DimText, Engine::TextAlignment::Right);
    view->_powerIndexIncrement = Layout::Number("PowerIndexGain", panel, rightX + 90, -360, 160, 64, "", Style::NumberSize, Style::Claimable,
                                                Engine::TextAlignment::Left);
    Korrin::UI::CloseAction* close = nullptr;
    Layout::CloseButton(panel, W / 2 - 130, H / 2 - 60, close);
    // Both lists name the same four parts in the same order: sections, parameters, detail and car.
    // A part added to the window needs an entry in each.
    view->_nestedViews = {Engine::Ref<MvpView>(sections->GetGameObject()->GetComponent<UI::CategoryUpgradesListView>()),
                          Engine::Ref<MvpView>(params->GetGameObject()->GetComponent<UI::CarParameterListView>()),
                          Engine::Ref<MvpView>(detail->GetGameObject()->GetComponent<UI::CategoryUpgradeDetailView>()),
                          Engine::Ref<MvpView>(carObject->GetComponent<UI::CarDataView>())};
    window->_nestedPresenters = {Engine::Ref<MvpPresenter>(sections), Engine::Ref<MvpPresenter>(params), Engine::Ref<MvpPresenter>(detail),
                                 Engine::Ref<MvpPresenter>(car)};
    // Comes last, once the panel's children and both nested lists are in place.
    Layout::FinishWindow(panel, window);
    return window;
}

} // namespace DragRacing::Scenes
