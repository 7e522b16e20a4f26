/*
 * Builds the screen where the player moves the race controls and picks a control skin.
 * BuildControlsWindow makes one full-size window in the pool, puts the race controls, the skin
 * selector and the Reset and Done buttons on it, and ties them to a view and a presenter. The
 * selector brings its own view and presenter and joins the window as a nested view. References are
 * wired by hand, so parts are created before the fields that point to them, and FinishWindow runs
 * last.
 */
#include "game/Scenes/ControlsWindowLayout.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "game/ControlSkin/ControlSkinSelectorPresenter.h"
#include "game/ControlSkin/ControlSkinSelectorView.h"
#include "game/Scenes/ControlSkinsContent.h"
#include "game/Scenes/LayoutKit.h"
#include "game/Scenes/ShopWindowsUi.h"
#include "game/Scenes/RaceControlsUi.h"
#include "game/Scenes/Style.h"
#include "game/UI/Controls/ControllsPresenter.h"
#include "game/UI/Controls/ControllsView.h"

namespace DragRacing::Scenes {

namespace {

// The previous and next buttons are placed from this width: 400 / 2 + 90 puts their centres at
// -290 and 290. They are 110 wide, which leaves 35 units between each button and the picture.
constexpr float ThumbnailWidth = 400;
constexpr float ThumbnailHeight = 250;

// The control skin selector: the skin's picture between previous and next; a locked skin shows
// the card of the pack that unlocks it instead. An unlocked skin shown is the race's skin.
ControlSkin::ControlSkinSelectorView* BuildSkinSelector(Engine::GameObject& window)
{
    auto* selector = Layout::Box("SkinSelector", &window, 0, 100, 900, 420);
    auto* view = selector->AddComponent<ControlSkin::ControlSkinSelectorView>();
    Layout::Label("Caption", selector, 0, 215, 600, 44, "Control skin", Style::HeadingSize);
    auto* thumbnail = Layout::Box("Thumbnail", selector, 0, 0, ThumbnailWidth, ThumbnailHeight)->AddComponent<Engine::Image>();
    thumbnail->RaycastTarget = false;
    view->_thumbnail = thumbnail;
    auto* locked = Layout::Box("Locked", selector, 0, 0, 700, 380);
    view->_requiredPack = PackCard("RequiredPack", locked, 0, 0, 260, 320);
    Layout::Label("LockedHint", locked, 0, -190, 700, 44, "Get this cockpit to race with it", Style::BodySize, Style::Currency);
    // The picture and this card are both centred on the selector and would overlap, so the card
    // starts hidden.
    locked->SetActive(false);
    view->_requiredParent = locked;

    auto* presenter = selector->AddComponent<ControlSkin::ControlSkinSelectorPresenter>();
    presenter->skinsCatalog = Korrin::Architecture::AppServiceLocator::Instance().Get<ControlSkin::ControlSkinCatalog>(
        Korrin::Architecture::ServiceLocatorScope::Application);
    // With no catalogue registered in the application scope, the selector gets one built without
    // packs, in which no skin is locked.
    if (!presenter->skinsCatalog) presenter->skinsCatalog = ControlSkinsContent::Catalog(nullptr);
    Layout::OnClick(Layout::Button("PreviousSkinButton", selector, -ThumbnailWidth / 2 - 90, 0, 110, 110, "<"), presenter,
                    &ControlSkin::ControlSkinSelectorPresenter::Previous);
    Layout::OnClick(Layout::Button("NextSkinButton", selector, ThumbnailWidth / 2 + 90, 0, 110, 110, ">"), presenter,
                    &ControlSkin::ControlSkinSelectorPresenter::Next);
    return view;
}

} // namespace

Engine::GameObject* BuildControlsWindow(Engine::GameObject& windowPool)
{
    auto* window = Layout::Filled("ControlsWindow", &windowPool);
    // Opaque: it covers the settings below and keeps clicks off the close layer.
    Layout::Background(window);
    window->AddComponent<Engine::Image>()->Color = Style::BackgroundBottom;
    auto* view = window->AddComponent<UI::ControllsView>();

    Layout::Title(window, 0, 440, 1200, Style::TitleHeight, "Controls");
    Layout::Label("Hint", window, 0, 370, 1600, 60, "Drag the controls to where your thumbs rest, and pick their look.", Style::BodySize, Style::DimText);
    auto* binder = RaceControlsUi::Build(*window, true);
    view->_nestedViews = {Engine::Ref<Korrin::Architecture::MVP::View>(BuildSkinSelector(*window))};
    view->_resetButton = Layout::Button("ResetButton", window, -150, -240, Style::ButtonWidth, Style::ButtonHeight, "Reset");
    view->_closeButton =
        Layout::Button("DoneButton", window, 150, -240, Style::ButtonWidth, Style::ButtonHeight, "Done", Layout::ButtonKind::Main);

    auto* presenter = window->AddComponent<UI::ControllsPresenter>();
    // The presenter needs the binder of the very controls built in this window, so Build has to
    // run before this.
    presenter->_controlLayoutProfileBinder = binder;
    Layout::FinishWindow(window, presenter);
    return window;
}

} // namespace DragRacing::Scenes
