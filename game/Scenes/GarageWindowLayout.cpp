/*
 * Builds the garage window as a tree of game objects and wires its views and presenters together.
 * BuildGarageWindow lays out two columns: the car list and sort button on the left, the selected
 * car with its parameters, design slots and buttons on the right. The part builders attach
 * components, fill in their references and return a presenter, from whose object the window later
 * fetches the matching view. List rows are inactive templates handed to the list views.
 */
#include "game/Scenes/GarageWindowLayout.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "framework/UI/CloseAction.h"
#include "framework/UI/ListItemView.h"
#include "framework/UI/WindowManager.h"
#include "game/Scenes/CarWidgetsLayout.h"
#include "game/Scenes/LayoutKit.h"
#include "game/UI/CarDataPresenter.h"
#include "game/UI/CarDataView.h"
#include "game/UI/CarParameterListView.h"
#include "game/UI/CarDesignThumbnailPresenter.h"
#include "game/UI/CarDesignThumbnailView.h"
#include "game/UI/CurrentCarDataPresenter.h"
#include "game/UI/Garage/CarDataListItemPresenter.h"
#include "game/UI/Garage/CarDataListView.h"
#include "game/UI/Garage/CarDesignListItemPresenter.h"
#include "game/UI/Garage/CarDesignListView.h"
#include "game/UI/Garage/CarDesignSelectorPresenter.h"
#include "game/UI/Garage/CarDesignSelectorView.h"
#include "game/UI/Garage/CustomizePresenter.h"
#include "game/UI/Garage/GarageFilterPresenter.h"
#include "game/UI/Garage/GarageFilterView.h"
#include "game/UI/Garage/GaragePresenter.h"
#include "game/UI/Garage/GarageView.h"
#include "game/UI/Garage/UpgradesPresenter.h"

namespace DragRacing::Scenes {

namespace {

using Engine::GameObject;
using Layout::Box;
using Layout::Label;
using MvpPresenter = Korrin::Architecture::MVP::Presenter;
using MvpView = Korrin::Architecture::MVP::View;

// Offsets below count from the parent's centre with y upwards, so the window spans -880 to 880
// across and -480 to 480 up.
constexpr float W = 1760, H = 960, ListWidth = 640, CardWidth = 600, CardHeight = 170;

// One car of the list: a selectable card with the car's picture.
UI::CarDataListItemPresenter* CarRow(GameObject* parent)
{
    auto* row = Box("CarCard", parent, 0, 0, CardWidth, CardHeight);
    CarWidgets::ListRow(row, CardWidth, CardHeight);
    auto* card = CarWidgets::CarCard<UI::CarDataPresenter>(row, CardWidth, CardHeight, 256);
    auto* item = row->AddComponent<UI::CarDataListItemPresenter>();
    item->_presenter = card;
    item->_nestedPresenters = {Engine::Ref<MvpPresenter>(card)};
    // The row serves only as the list's template, so it must not show itself.
    row->SetActive(false);
    return item;
}

UI::CarDataListPresenter* CarList(GameObject* window)
{
    // The column starts one padding in from the left edge: with a padding of 40, x is -880 + 40 +
    // 320 = -520 and the list runs from -840 to -200.
    auto* area = Box("CarList", window, -W / 2 + Style::Padding + ListWidth / 2, -40, ListWidth, H - 200);
    auto* content = CarWidgets::ScrollColumn(area, Style::Gap);
    auto* view = area->AddComponent<UI::CarDataListView>();
    // The template hangs under area, not content, so it takes no place among the scrolled rows.
    view->_itemTemplate = CarRow(area);
    view->_itemsParent = content;
    // Box adds only a RectTransform, so this lookup has to come after ScrollColumn, which sets up
    // the scrolling.
    view->_scrollRect = area->GetComponent<Engine::ScrollView>();
    auto* list = area->AddComponent<UI::CarDataListPresenter>();
    // One car is always selected: a tap selects, the old choice gives way.
    list->_interactions = Korrin::UI::Interations::Select;
    list->_selectedItemsLimit = 1;
    list->_deselectFirstIfLimitIsReached = true;
    return list;
}

// The sort button: its face shows the current order.
UI::GarageFilterPresenter* SortButton(GameObject* window, float x, float y)
{
    auto* object = Box("SortButton", window, x, y, ListWidth, 72);
    Layout::MakeButton(object, "");
    auto* view = object->AddComponent<UI::GarageFilterView>();
    const char* labels[] = {"Sorted by power index", "Sorted by class", "Sorted by name"};
    const char* icons[] = {"filter_power", "filter_class", "filter_name"};
    // The three faces lie on the same spot and the first starts visible. They enter _filters in
    // array order, so labels and icons must stay in step.
    for (int i = 0; i < 3; ++i) {
        auto* face = Box(labels[i], object, 0, 0, ListWidth, 72);
        // The icon is centred at -270 and ends at -248; the 520 wide text is centred at 30 and
        // starts at -230, which leaves 18 between them.
        CarWidgets::Icon("Icon", face, -ListWidth / 2 + 50, 0, 44, icons[i]);
        Label("Text", face, 30, 0, ListWidth - 120, 60, labels[i], Style::BodySize);
        face->SetActive(i == 0);
        view->_filters.emplace_back(face);
    }
    auto* presenter = object->AddComponent<UI::GarageFilterPresenter>();
    Layout::OnClick(object->GetComponent<Engine::Button>(), presenter, &UI::GarageFilterPresenter::SwitchFilter);
    return presenter;
}

UI::CarDesignListItemPresenter* SlotRow(GameObject* parent)
{
    constexpr float size = 96;
    auto* row = Box("DesignSlot", parent, 0, 0, size, size);
    CarWidgets::ListRow(row, size, size);
    auto* view = row->AddComponent<UI::CarDesignThumbnailView>();
    view->_slotNumber = Layout::Number("SlotNumber", row, 0, 0, size, size, "", Style::HeadingSize);
    auto* tile = row->AddComponent<UI::CarDesignThumbnailPresenter>();
    auto* item = row->AddComponent<UI::CarDesignListItemPresenter>();
    item->_presenter = tile;
    item->_nestedPresenters = {Engine::Ref<MvpPresenter>(tile)};
    row->SetActive(false);
    return item;
}

// Nests a list inside a selector: the slots' view and presenter sit on the Slots object, the
// selector's own pair on the root. Each selector half then names its list half as nested.
UI::CarDesignSelectorPresenter* DesignSelector(GameObject* window, float x, float y)
{
    auto* root = Box("DesignSelector", window, x, y, 560, 120);
    Label("Caption", root, -190, 0, 180, 60, "Design", Style::BodySize, Style::DimText, Engine::TextAlignment::Right);
    auto* area = Box("Slots", root, 90, 0, 360, 120);
    auto* content = CarWidgets::ScrollColumn(area, Style::Gap, true);
    auto* list = area->AddComponent<UI::CarDesignListView>();
    list->_itemTemplate = SlotRow(area);
    list->_itemsParent = content;
    auto* listPresenter = area->AddComponent<UI::CarDesignListPresenter>();
    listPresenter->_interactions = Korrin::UI::Interations::Select;
    // With the limit at 1, choosing a second slot drops the first instead of being refused.
    listPresenter->_selectedItemsLimit = 1;
    listPresenter->_deselectFirstIfLimitIsReached = true;
    auto* view = root->AddComponent<UI::CarDesignSelectorView>();
    view->_designs = listPresenter;
    view->_nestedViews = {Engine::Ref<MvpView>(list)};
    auto* selector = root->AddComponent<UI::CarDesignSelectorPresenter>();
    selector->_nestedPresenters = {Engine::Ref<MvpPresenter>(listPresenter)};
    return selector;
}

// Makes a click on button open the window whose presenter type is Window. The lambda captures
// nothing, so it holds no pointer that could outlive this layout.
template <class Window>
void OpenOver(Engine::Button* button)
{
    button->OnClick.Subscribe([] {
        // Looked up at click time, so the manager need not exist while the layout is built;
        // without one the click does nothing.
        if (auto* manager = Korrin::UI::WindowManager::Existing()) {
            auto* window = manager->Open<Window>(true);
            // Compiled only for the customise window, so other Window types need no matching
            // SetState.
            if constexpr (std::is_same_v<Window, UI::CustomizePresenter>)
                if (window) window->SetState(UI::CustomizePanelState::Layers);
        }
    });
}

} // namespace

UI::GaragePresenter* BuildGarageWindow(GameObject& pool)
{
    UI::GaragePresenter* window = nullptr;
    // WindowPanel fills in window through its last argument, so nothing may use the pointer before
    // this call.
    auto* panel = Layout::WindowPanel("GarageWindow", pool, W, H, "Garage", window);
    auto* view = panel->AddComponent<UI::GarageView>();
    auto* cars = CarList(panel);
    view->_cars = cars;
    auto* sort = SortButton(panel, -W / 2 + Style::Padding + ListWidth / 2, -H / 2 + Style::Padding + 36);

    // The selected car, large, with its parameters and design slots.
    const float rightX = -W / 2 + 2 * Style::Padding + ListWidth + (W - ListWidth - 3 * Style::Padding) / 2;
    // Three paddings come off: left of the list, between the columns and right of this one. With a
    // padding of 40 the width is 1000 and rightX is 340, so the column runs from -160 to 840.
    const float rightWidth = W - ListWidth - 3 * Style::Padding;
    auto* selected = Layout::Panel("SelectedCar", panel, rightX, 200, rightWidth, 360, Style::Raised);
    auto* current = CarWidgets::CarCard<UI::CurrentCarDataPresenter>(selected, rightWidth, 360, 512);
    auto* params = CarWidgets::ParameterList(panel, rightX + 100, -100, rightWidth - 260);
    view->_params = params;
    // 280 is half the selector's width, so its left edge meets the column's left edge.
    auto* designs = DesignSelector(panel, rightX - rightWidth / 2 + 280, -300);

    auto* upgrades = Layout::Button("ToUpgradesButton", panel, rightX + 165, -300, 220, Style::ButtonHeight, "Upgrades", Layout::ButtonKind::Main);
    OpenOver<UI::UpgradesPresenter>(upgrades);
    auto* customise = Layout::Button("ToCustomiseButton", panel, rightX + 400, -300, 220, Style::ButtonHeight, "Customise");
    OpenOver<UI::CustomizePresenter>(customise);
    Korrin::UI::CloseAction* close = nullptr;
    Layout::CloseButton(panel, W / 2 - 130, H / 2 - 60, close);

    // The builders returned presenters, so each view is looked up on its presenter's own object. A
    // part added to the window needs an entry both here and in the presenter list below.
    view->_nestedViews = {Engine::Ref<MvpView>(cars->GetGameObject()->GetComponent<UI::CarDataListView>()),
                          Engine::Ref<MvpView>(params->GetGameObject()->GetComponent<UI::CarParameterListView>()),
                          Engine::Ref<MvpView>(sort->GetGameObject()->GetComponent<UI::GarageFilterView>()),
                          Engine::Ref<MvpView>(designs->GetGameObject()->GetComponent<UI::CarDesignSelectorView>()),
                          Engine::Ref<MvpView>(current->GetGameObject()->GetComponent<UI::CarDataView>())};
    window->_nestedPresenters = {Engine::Ref<MvpPresenter>(cars), Engine::Ref<MvpPresenter>(params), Engine::Ref<MvpPresenter>(sort),
                                 Engine::Ref<MvpPresenter>(designs), Engine::Ref<MvpPresenter>(current)};
    Layout::FinishWindow(panel, window);
    return window;
}

} // namespace DragRacing::Scenes
