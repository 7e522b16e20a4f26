/*
 * Builds the settings window and the button that opens it. The window is a column of toggles above
 * a grid of buttons, whose controls are handed to the view. The presenter gets callbacks that open
 * the other windows, or the privacy form, at the time of the call and do nothing when the window
 * manager or consent handler isn't there. The window is returned hidden.
 */
#include "game/Scenes/SettingsWindowLayout.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "framework/UI/InteractableGroup.h"
#include "framework/UI/TogglePresenter.h"
#include "framework/UI/ToggleView.h"
#include "framework/UI/WindowManager.h"
#include "game/Core/UMPConsentHandler.h"
#include "game/Scenes/LayoutKit.h"
#include "game/Settings/SettingsWindowPresenter.h"
#include "game/Settings/SettingsWindowView.h"
#include "game/UI/CloudSave/CloudSaveSettingsPresenter.h"
#include "game/UI/Controls/ControllsPresenter.h"
#include "game/UI/MainMenu/OpenSettingsWindow.h"
#include "game/UI/RedeemCodePresenter.h"

namespace DragRacing::Scenes {

namespace {

using Engine::GameObject;
using Layout::Anchored;

} // namespace

GameObject* BuildSettingsWindow(GameObject& windowPool)
{
    auto* window = Layout::Panel("SettingsWindow", &windowPool, 0, 0, 1100, 980); // also keeps clicks off the close layer
    auto* view = window->AddComponent<Settings::SettingsWindowView>();

    // 490 is half the panel's height and 45 half the title's, so the title's top edge lies one
    // padding below the panel's.
    Layout::Title(window, 0, 490 - Style::Padding - 45, 1000, 90, "Settings", 56);

    // Room for five rows and the four gaps of 12 between them. Another toggle means raising both
    // counts.
    auto* toggles = Anchored("Toggles", window, {0.5f, 1}, {0, -120}, {1020, 5 * Style::RowHeight + 4 * 12});
    auto* column = toggles->AddComponent<Engine::VerticalLayoutGroup>();
    column->Spacing = 12;
    // Rows keep their own height and are not stretched to fill the column.
    column->ChildForceExpandHeight = false;
    view->_soundToggle = Layout::ToggleRow(toggles, "Sound", "Sound", "ON", "OFF");
    view->_musicToggle = Layout::ToggleRow(toggles, "Music", "Music", "ON", "OFF");
    view->_vibrationsToggle = Layout::ToggleRow(toggles, "Vibrations", "Vibrations", "ON", "OFF");
    view->_unitsToggle = Layout::ToggleRow(toggles, "Units", "Speed units", "MPH", "KM/H");
    view->_dayCycleToggle = Layout::ToggleRow(toggles, "DayCycle", "Day and night", "ON", "OFF");

    // Six buttons in two columns make three rows of 80 with two gaps; a seventh button needs a
    // fourth row here.
    auto* buttons = Anchored("Buttons", window, {0.5f, 0}, {0, 30}, {1020, 3 * 80 + 2 * Style::Gap});
    auto* grid = buttons->AddComponent<Engine::GridLayoutGroup>();
    grid->CellSize = {502, 80};
    grid->Spacing = {Style::Gap, Style::Gap};
    grid->Constraint = Engine::GridLayoutGroup::ConstraintKind::FixedColumnCount;
    grid->ConstraintCount = 2;
    // The grid sets the size and place of its children, so a button needs only a bare
    // RectTransform here.
    const auto add = [buttons](const char* name, const char* text) {
        auto* object = GameObject::Create(name, buttons);
        object->AddComponent<Engine::RectTransform>();
        return Layout::MakeButton(object, text);
    };
    view->_controlsButton = add("ControlsButton", "Controls");
    view->_redeemCodeButton = add("RedeemCodeButton", "Redeem code");
    // This button is handled here directly and has no field in the view, unlike the other five.
    add("CloudSaveButton", "Cloud save")->OnClick.Subscribe([] {
        if (auto* windows = Korrin::UI::WindowManager::Existing()) windows->Open<UI::CloudSaveSettingsPresenter>(true);
    });
    view->_privacyButton = add("PrivacyButton", "Privacy options");
    view->_discordButton = add("DiscordButton", "Players' chat");
    view->_fennimarButton = add("FennimarButton", "Fennimar");

    view->_firstSelected = view->_soundToggle->GetGameObject();
    auto* presenter = window->AddComponent<Settings::SettingsWindowPresenter>();
    presenter->_openControlls = [] {
        if (auto* windows = Korrin::UI::WindowManager::Existing()) windows->Open<UI::ControllsPresenter>(true);
    };
    presenter->_openRedeemCode = [] {
        if (auto* windows = Korrin::UI::WindowManager::Existing()) windows->Open<UI::RedeemCodePresenter>(true);
    };
    presenter->_showPrivacy = [] {
        using Korrin::Advertisement::AdMob::UMPConsentHandler;
        // Asking first keeps a click from reaching for a consent handler that was not created.
        if (UMPConsentHandler::IsCreated()) UMPConsentHandler::Instance()->ShowPrivacy();
    };
    auto* group = window->AddComponent<Korrin::UI::InteractableGroup>();
    // Runs after the toggles and buttons are in place, since it gathers what is under the window
    // at this moment; controls added later would be left out.
    group->GetComponentsInChildren();
    presenter->_interactableGroup = group;
    window->SetActive(false);
    return window;
}

// Pins the button 30 in from the canvas's top right corner, so it stays there at any canvas size.
GameObject* BuildSettingsButton(GameObject& canvas)
{
    auto* object = Anchored("SettingsButton", &canvas, {1, 1}, {-30, -30}, {260, 90});
    auto* opener = object->AddComponent<UI::OpenSettingsWindow>();
    // The click holds a Ref and checks it each time, so a click after the opener is gone does
    // nothing.
    Layout::MakeButton(object, "Settings")->OnClick.Subscribe([opener = Engine::Ref<UI::OpenSettingsWindow>(opener)] {
        if (auto* open = opener.Get()) open->Open();
    });
    return object;
}

} // namespace DragRacing::Scenes
