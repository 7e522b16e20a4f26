/*
 * Builds the garage window in which the player changes the look of a car. The left column holds
 * the preview car and the wheel symmetry switch; the right column holds six panels stacked in one
 * place, with the pack panel below them. Buttons call the CustomizePresenter, directly or through
 * a CustomizeCategoryButton, while the pick lists are presenters nested in it. The CustomizeView
 * holds the references to panels and lists that the helpers return, so each must be stored there
 * before the nesting loop near the end reads it back. FinishWindow closes the work once everything
 * is linked.
 */
#include "game/Scenes/CustomizeWindowLayout.h"

#include "engine/assets/Assets.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/Toggle.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "framework/RPG/UI/ItemPresenter.h"
#include "framework/RPG/UI/ItemView.h"
#include "framework/UI/CloseAction.h"
#include "framework/UI/ListItemView.h"
#include "game/Cars/CarCaptureRig.h"
#include "game/Cars/CarsShopService.h"
#include "game/Database/ZorvaneDatabase.h"
#include "game/Scenes/CarWidgetsLayout.h"
#include "game/Scenes/LayoutKit.h"
#include "game/UI/CarDataPresenter.h"
#include "game/UI/CarDataView.h"
#include "game/UI/CarDesignPartDataListItemPresenter.h"
#include "game/UI/CarDesignPartDataListView.h"
#include "game/UI/Garage/CustomizeCategoryButton.h"
#include "game/UI/Garage/CustomizePresenter.h"
#include "game/UI/Garage/CustomizeView.h"
#include "game/UI/PartThumbnailPresenter.h"
#include "game/UI/PartThumbnailView.h"
#include "game/UI/Shop/PricePresenter.h"
#include "game/UI/Shop/PriceView.h"
#include "game/UI/SuspensionHeightListItemPresenter.h"
#include "game/UI/SuspensionHeightListView.h"
#include "game/UI/SuspensionHeightView.h"
#include "game/UI/WindowTransparencyListItemPresenter.h"
#include "game/UI/WindowTransparencyListView.h"
#include "game/UI/WindowTransparencyView.h"

namespace DragRacing::Scenes {

namespace {

using Cars::CarDesignLayers;
using Engine::GameObject;
using Layout::Box;
using Layout::Label;
using MvpPresenter = Korrin::Architecture::MVP::Presenter;
using MvpView = Korrin::Architecture::MVP::View;

// The right column's width is fixed and the left one takes what remains. RightX is the column's
// centre, measured from the window's centre: 880 less one padding less 490, so its right edge
// stays one padding inside the window.
constexpr float W = 1760, H = 960, RightWidth = 980, Tile = 120;
constexpr float RightX = W / 2 - Style::Padding - RightWidth / 2;

struct LayerButton {
    const char* Name;
    CarDesignLayers Layer;
};
// The order here is the order on screen, since the build loop turns the index into a grid cell.
// Rims and Tyres name only the front layers; the rear axle has no button of its own and follows
// through the symmetry switch. A new entry moves Decals and Ride height on by one cell.
constexpr LayerButton LayerButtons[] = {
    {"Paint", CarDesignLayers::body},          {"Windows", CarDesignLayers::windows},       {"Front bumper", CarDesignLayers::front_bumper},
    {"Rear bumper", CarDesignLayers::rear_bumper}, {"Side skirts", CarDesignLayers::side_skirt}, {"Front lip", CarDesignLayers::front_lip},
    {"Rear wing", CarDesignLayers::rear_wing}, {"Roof rack", CarDesignLayers::roof_rack},   {"Rims", CarDesignLayers::front_rims},
    {"Tyres", CarDesignLayers::front_tires},   {"Underglow", CarDesignLayers::neon},
};

// Fixes the tile size for the part, colour, decal and underglow lists, so that their rows match
// the height PartList reserves.
UI::CarDesignPartDataListItemPresenter* PartTile(GameObject* parent, const ZorvaneDatabase* cars)
{
    return CarWidgets::PartTile(parent, Tile, cars);
}

// Builds a scrolling pick list whose view and presenter share one object, which lets the window
// later find the view from the presenter with GetComponent. The row maker is called once, for the
// template; it is parented to the area and not to the content, so it is not one of the listed
// items. ScrollColumn has to run first, because the ScrollView is then looked up on the same area.
template <class ListView, class ListPresenter, class MakeRow>
ListPresenter* TileList(const char* name, GameObject* panel, float y, float h, MakeRow row)
{
    auto* area = Box(name, panel, 0, y, RightWidth - 2 * Style::Padding, h);
    auto* content = CarWidgets::ScrollColumn(area, Style::Gap, true);
    auto* view = area->AddComponent<ListView>();
    view->_itemTemplate = row(area);
    view->_itemsParent = content;
    view->_scrollRect = area->GetComponent<Engine::ScrollView>();
    auto* list = area->AddComponent<ListPresenter>();
    // One pick at a time: with the limit at 1 and the first pick dropped when it is reached,
    // choosing tile B after tile A leaves only B selected instead of refusing the click.
    list->_interactions = Korrin::UI::Interations::Select;
    list->_selectedItemsLimit = 1;
    list->_deselectFirstIfLimitIsReached = true;
    return list;
}

// The height is one tile plus a gap above and below it. The lambda copies the database pointer,
// which may be null, and passes it on to the tile.
UI::CarDesignPartDataListPresenter* PartList(const char* name, GameObject* panel, float y, const ZorvaneDatabase* cars)
{
    return TileList<UI::CarDesignPartDataListView, UI::CarDesignPartDataListPresenter>(
        name, panel, y, Tile + 2 * Style::Gap, [cars](GameObject* parent) { return PartTile(parent, cars); });
}

// The row template for one ride height. The tile's presenter is both the item's own presenter and
// its nested one, so the two fields must point to the same component. The template is switched off
// so that it does not show up as a tile itself.
UI::SuspensionHeightListView::Row* HeightTile(GameObject* parent)
{
    auto* row = Box("HeightTile", parent, 0, 0, Tile, Tile);
    CarWidgets::ListRow(row, Tile, Tile);
    row->AddComponent<UI::SuspensionHeightView>();
    auto* tile = row->AddComponent<UI::SuspensionHeightPresenter>();
    auto* item = row->AddComponent<UI::SuspensionHeightListItemPresenter>();
    item->_presenter = tile;
    item->_nestedPresenters = {Engine::Ref<MvpPresenter>(tile)};
    row->SetActive(false);
    return item;
}

UI::WindowTransparencyListView::Row* TintTile(GameObject* parent)
{
    auto* row = Box("TintTile", parent, 0, 0, Tile, Tile);
    CarWidgets::ListRow(row, Tile, Tile);
    auto* view = row->AddComponent<UI::WindowTransparencyView>();
    view->_icon = CarWidgets::Icon("Icon", row, 0, 0, 72, "");
    auto* tile = row->AddComponent<UI::WindowTransparencyPresenter>();
    // Loads art/ui/tint_0 to art/ui/tint_2 in that order, so the position in the list equals the
    // number in the sprite's name. The size of 72 matches the icon made above.
    for (int i = 0; i < 3; ++i) tile->_icons.push_back(Engine::Assets::Current().LoadSprite("art/ui/tint_" + std::to_string(i), 72));
    auto* item = row->AddComponent<UI::WindowTransparencyListItemPresenter>();
    item->_presenter = tile;
    item->_nestedPresenters = {Engine::Ref<MvpPresenter>(tile)};
    row->SetActive(false);
    return item;
}

// Makes one of the panels that take turns in the right column. They share position and size,
// covering y from -230 to 390, so two switched on together would overlap; each therefore starts
// switched off. The pack panel begins at -255, 25 units lower, and can stay visible beside any of
// them.
GameObject* StatePanel(const char* name, GameObject* window, const std::string& caption)
{
    auto* panel = Layout::Panel(name, window, RightX, 80, RightWidth, 620, Style::Raised);
    Label("Caption", panel, 0, 270, RightWidth - 40, 56, caption, Style::HeadingSize)->Style.Bold = true;
    panel->SetActive(false);
    return panel;
}

// The pack panel: the pack that owns the pick, its price and the button that buys it.
GameObject* PackPanel(GameObject* window, UI::CustomizeView* view)
{
    auto* panel = Layout::Panel("PackInfo", window, RightX, -330, RightWidth, 150, Style::Sunken);
    CarWidgets::Icon("Lock", panel, -RightWidth / 2 + 60, 0, 64, "lock");
    Label("Hint", panel, -140, 30, 500, 40, "Part of a pack you don't own yet", Style::SmallSize, Style::DimText, Engine::TextAlignment::Left);
    view->_packTitle = Label("PackTitle", panel, -140, -20, 500, 50, "", Style::BodySize, Style::Text, Engine::TextAlignment::Left);
    auto* buy = Box("BuyPackButton", panel, RightWidth / 2 - 180, 0, 300, 84);
    auto* price = CarWidgets::PriceButton(buy);
    view->_packPrice = price;
    // The click handler keeps an engine reference to the view instead of a raw pointer, and tests
    // what it gets back before using it.
    Engine::Ref<UI::CustomizeView> ref(view);
    buy->GetComponent<Engine::Button>()->OnClick.Subscribe([ref] {
        using Korrin::Architecture::ServiceLocatorScope;
        auto* v = ref.Get();
        auto shop = Korrin::Architecture::AppServiceLocator::Instance().Get<Cars::CarsShopService>(ServiceLocatorScope::Application);
        // The pack is read at the moment of the click, so the button buys whatever the view shows
        // then, not what it showed when the window was built. The tests run left to right: the
        // view and the shop must exist and a pack must be shown before CanBuy is asked about it.
        // If one of them fails, the click does nothing.
        if (v && shop && v->ShownPack() && shop->CanBuy(v->ShownPack().get(), 0)) shop->Buy(v->ShownPack(), 0, {});
    });
    // Hidden at first, as no pick has been made that could belong to a pack.
    panel->SetActive(false);
    return panel;
}

} // namespace

UI::CustomizePresenter* BuildCustomizeWindow(GameObject& pool, const ZorvaneDatabase* cars)
{
    UI::CustomizePresenter* window = nullptr;
    // WindowPanel fills in the window pointer through its last argument, so nothing may use the
    // pointer before this call.
    auto* panel = Layout::WindowPanel("CustomizeWindow", pool, W, H, "Customise", window);
    // Without a database the shared design data stays unset, and the tiles below are given a null
    // database as well.
    if (cars) window->_shared = cars->Art.SharedDesignData;
    auto* view = panel->AddComponent<UI::CustomizeView>();

    // The preview car, large, on the left.
    const float leftWidth = W - RightWidth - 3 * Style::Padding;
    // Mirrors the right column: the preview starts one padding in from the left edge. Its width
    // leaves out three paddings, one at each side of the window and one between the columns, so
    // the two columns never touch.
    const float leftX = -W / 2 + Style::Padding + leftWidth / 2;
    auto* preview = Layout::Panel("PreviewCar", panel, leftX, 60, leftWidth, 420, Style::Raised);
    auto* previewView = preview->AddComponent<UI::CarDataView>();
    previewView->_carDesign = CarWidgets::CarPicture("CarPicture", preview, 0, -30, leftWidth - 40, 320, 512);
    // Every pick redraws the preview: a live picture of its own rather than the shared queue.
    if (cars) previewView->_carDesign.Get()->liveCapture = Engine::Ref<Cars::RenderTargetCaptureService>(
        Cars::CarCaptureRig::CreateLive(cars->Art, "CustomizePreviewCapture", 768, 384, 1.2f));
    previewView->_title = Layout::Number("CarTitle", preview, 0, 170, leftWidth - 40, 56, "", Style::HeadingSize);
    auto* car = preview->AddComponent<UI::CarDataPresenter>();
    // The picture is nested in the car presenter, which is itself nested in the window further
    // down. The picture is therefore reached through the car and is not added to the window's own
    // list.
    car->_nestedPresenters = {Engine::Ref<MvpPresenter>(previewView->_carDesign.Get())};
    view->_carData = car;

    // Symmetry: a wheel pick also sets the other axle.
    auto* symmetry = Box("Symmetry", panel, leftX, -220, leftWidth, 80);
    auto* toggleObject = Box("SymmetryToggle", symmetry, -leftWidth / 2 + 60, 0, 64, 64);
    Layout::Rounded(toggleObject, Style::Locked);
    auto* check = Box("Check", toggleObject, 0, 0, 44, 44)->AddComponent<Engine::Image>();
    check->Color = Style::Claimable;
    check->RaycastTarget = false;
    auto* toggle = toggleObject->AddComponent<Engine::Toggle>();
    toggle->CheckGraphic = check;
    // The switch starts on, set without notifying, so that building the window does not count as a
    // change made by the player.
    toggle->SetIsOnWithoutNotify(true);
    Label("SymmetryText", symmetry, 40, 0, leftWidth - 160, 60, "Same wheels front and rear", Style::BodySize, Style::Text, Engine::TextAlignment::Left);
    window->_symetryToggle = toggle;
    view->_symetryPanel = symmetry;
    // The switch concerns wheels only, so the whole strip stays hidden until it is turned on
    // through the view's _symetryPanel.
    symmetry->SetActive(false);

    // Layers: one button per layer, and the decals and ride height.
    auto* layers = StatePanel("LayersPanel", panel, "Choose what to change");
    // Shrinks a button's text so that the longer names fit. It depends on the button having a
    // child called "Label" with a TextLabel, and returns the button so that the call can sit
    // inside OnClick.
    auto small = [](Engine::Button* button) {
        button->GetGameObject()->Find("Label")->GetComponent<Engine::TextLabel>()->Style.FontSize = Style::SmallSize;
        return button;
    };
    // Lays out 13 buttons, four to a row: the 11 layers, then Decals and Ride height. The column
    // is i % 4 and the row is i / 4 in whole numbers. Index 11, Decals, gives column 3 and row 2,
    // so x = -360 + 720 = 360 and y = 170 - 220 = -50; index 12 starts the fourth row at x = -360,
    // y = -160.
    for (std::size_t i = 0; i < std::size(LayerButtons) + 2; ++i) {
        const float x = -RightWidth / 2 + 130 + static_cast<float>(i % 4) * 240;
        const float y = 170 - static_cast<float>(i / 4) * 110;
        if (i < std::size(LayerButtons)) {
            auto* button = Layout::Button((std::string(LayerButtons[i].Name) + "Button").c_str(), layers, x, y, 220, 90, LayerButtons[i].Name);
            small(button);
            // The button's click carries no layer, so this component on the same object remembers
            // it and passes it to the window's presenter.
            auto* category = button->GetGameObject()->AddComponent<UI::CustomizeCategoryButton>();
            category->_layerID = LayerButtons[i].Layer;
            category->_presenter = window;
            Layout::OnClick(button, category, &UI::CustomizeCategoryButton::Click);
        } else if (i == std::size(LayerButtons)) {
            Layout::OnClick(small(Layout::Button("DecalsButton", layers, x, y, 220, 90, "Decals")), window, &UI::CustomizePresenter::OpenDecalsPanel);
        } else {
            Layout::OnClick(small(Layout::Button("RideHeightButton", layers, x, y, 220, 90, "Ride height")), window,
                            &UI::CustomizePresenter::OpenSuspensionsPanel);
        }
    }

    // Parts of a layer, with the colour button of parts that take a colour.
    auto* parts = StatePanel("PartsPanel", panel, "Parts");
    view->_parts = PartList("PartList", parts, 100, cars);
    auto* partColor = Box("PartColorPanel", parts, 0, -120, 400, 100);
    Layout::OnClick(Layout::Button("PartColorButton", partColor, 0, 0, 300, 80, "Colour"), window, &UI::CustomizePresenter::OpenColorsPanel);
    // Off until needed, because not every part takes a colour.
    partColor->SetActive(false);
    view->_partColorPanel = partColor;

    // Paint: colours, the paint tab (decals) and, for windows, the tint list.
    auto* colors = StatePanel("ColorsPanel", panel, "Colour");
    view->_colors = PartList("ColorList", colors, 130, cars);
    auto* paintTab = Layout::Button("PaintDecalsButton", colors, 0, -230, 300, 80, "Decals");
    // This opens the same decals panel as the Decals button among the layers, so a change to
    // OpenDecalsPanel affects both ways in.
    Layout::OnClick(paintTab, window, &UI::CustomizePresenter::OpenDecalsPanel);
    view->_paintTabs = {paintTab->GetGameObject()};
    auto* tints = Box("WindowTintPanel", colors, 0, -60, RightWidth - 40, 200);
    Label("TintCaption", tints, 0, 80, 400, 40, "Window tint", Style::BodySize, Style::DimText);
    view->_windowTransparencies =
        TileList<UI::WindowTransparencyListView, UI::WindowTransparencyListPresenter>("TintList", tints, -20, Tile + 2 * Style::Gap, TintTile);
    view->_windowTransparencyPanel = tints;
    // Only windows have a tint, so the list stays hidden for the other layers that use this colour
    // panel.
    tints->SetActive(false);

    auto* decals = StatePanel("DecalsPanel", panel, "Decals");
    view->_decals = PartList("DecalList", decals, 100, cars);
    auto* heights = StatePanel("SuspensionsPanel", panel, "Ride height");
    view->_suspensions = TileList<UI::SuspensionHeightListView, UI::SuspensionHeightListPresenter>("HeightList", heights, 100,
                                                                                                Tile + 2 * Style::Gap, HeightTile);
    // The heights' names, one over each tile (the tiles show nothing of their own).
    const char* heightNames[] = {"Low", "", "Mid", "", "High"};
    // The labels belong to the panel and not to the list, so they do not scroll with the tiles and
    // there are always five. The x formula starts at the list's left edge, goes one gap in and
    // half a tile on, then steps by a tile and a gap; it has to follow any change to the list's
    // spacing. Blank names are replaced by "25%" for index 1 and "75%" for index 3.
    for (int i = 0; i < 5; ++i)
        Label(("HeightName" + std::to_string(i)).c_str(), heights, -RightWidth / 2 + Style::Padding + Style::Gap + Tile / 2 +
                  static_cast<float>(i) * (Tile + Style::Gap), 100, Tile, 40, heightNames[i][0] ? heightNames[i] : (i == 1 ? "25%" : "75%"),
              Style::SmallSize);
    auto* neons = StatePanel("NeonsPanel", panel, "Underglow");
    view->_neonColors = PartList("NeonList", neons, 100, cars);
    // StatePanel switched all six off, so none of them is visible until one is turned on through
    // this list.
    view->_panels = {layers, parts, colors, decals, heights, neons};

    // PackPanel also sets the view's _packPrice, which is nested below, so it must run before
    // that.
    view->_packInfo = PackPanel(panel, view);
    Korrin::UI::CloseAction* close = nullptr;
    Layout::CloseButton(panel, W / 2 - 130, H / 2 - 60, close, "Back");

    // Registers each list twice: its view with the window's view and its presenter with the
    // window's presenter. A new pick list needs both entries. The height and tint lists are of
    // other types, so they cannot join this loop and follow one by one.
    for (auto list : {view->_parts, view->_colors, view->_decals, view->_neonColors}) {
        view->_nestedViews.emplace_back(list->GetGameObject()->GetComponent<UI::CarDesignPartDataListView>());
        window->_nestedPresenters.emplace_back(list.Get());
    }
    view->_nestedViews.emplace_back(view->_suspensions->GetGameObject()->GetComponent<UI::SuspensionHeightListView>());
    view->_nestedViews.emplace_back(view->_windowTransparencies->GetGameObject()->GetComponent<UI::WindowTransparencyListView>());
    view->_nestedViews.emplace_back(previewView);
    window->_nestedPresenters.emplace_back(view->_suspensions.Get());
    window->_nestedPresenters.emplace_back(view->_windowTransparencies.Get());
    window->_nestedPresenters.emplace_back(car);
    window->_nestedPresenters.emplace_back(view->_packPrice.Get());
    // Called after the nesting so that the window is complete, with its lists, preview and price
    // in place, when it is finished.
    Layout::FinishWindow(panel, window);
    return window;
}

} // namespace DragRacing::Scenes
