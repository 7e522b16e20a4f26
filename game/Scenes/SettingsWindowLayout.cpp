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
#include "game/Settings/SettingsWindowPresenter.h"
#include "game/Settings/SettingsWindowView.h"
#include "game/UI/Controls/ControllsPresenter.h"
#include "game/UI/RedeemCodePresenter.h"

namespace DragRacing::Scenes {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::RectTransform;

const Color PanelColor(0.11f, 0.13f, 0.18f, 1);
const Color RowColor(0.16f, 0.19f, 0.25f, 1);
const Color OnColor(0.18f, 0.62f, 0.33f, 1);
const Color OffColor(0.35f, 0.37f, 0.42f, 1);
const Color ButtonColor(0.22f, 0.42f, 0.75f, 1);

// Anchored at (ax, ay) of its parent with that pivot, offset and size.
RectTransform* Place(GameObject* object, Engine::Vector2 anchor, Engine::Vector2 offset, Engine::Vector2 size)
{
    auto* rect = object->AddComponent<RectTransform>();
    rect->AnchorMin = rect->AnchorMax = rect->Pivot = anchor;
    rect->AnchoredPosition = offset;
    rect->SizeDelta = size;
    return rect;
}

GameObject* Filled(const std::string& name, GameObject* parent)
{
    auto* object = GameObject::Create(name, parent);
    object->AddComponent<RectTransform>()->Stretch();
    return object;
}

Engine::TextLabel* Label(GameObject* object, const std::string& text, float size, Engine::TextAlignment alignment)
{
    auto* label = object->AddComponent<Engine::TextLabel>(text);
    label->Style.FontSize = size;
    label->Style.Alignment = alignment;
    label->Style.Wrap = false;
    label->RaycastTarget = false;
    return label;
}

Engine::Button* MakeButton(GameObject* object, const std::string& text, Color color)
{
    auto* image = object->AddComponent<Engine::Image>();
    image->Color = color;
    auto* button = object->AddComponent<Engine::Button>();
    button->TargetGraphic = image;
    Label(Filled("Label", object), text, 34, Engine::TextAlignment::Center);
    return button;
}

// One row: the setting's name on the left, its switch on the right showing one of two texts.
Korrin::UI::TogglePresenter* ToggleRow(GameObject* list, const std::string& name, const std::string& title,
                                       const std::string& onText, const std::string& offText)
{
    auto* row = GameObject::Create(name + "Row", list);
    row->AddComponent<RectTransform>();
    row->AddComponent<Engine::Image>()->Color = RowColor;
    row->AddComponent<Engine::LayoutElement>()->PreferredHeight = 96;
    Label(Filled("Title", row), title, 40, Engine::TextAlignment::Left)->GetGameObject()->GetComponent<RectTransform>()->SizeDelta = {-60, 0};

    auto* toggleObject = GameObject::Create(name + "Toggle", row);
    Place(toggleObject, {1, 0.5f}, {-24, 0}, {240, 72});
    auto* view = toggleObject->AddComponent<Korrin::UI::ToggleView>();
    auto* background = toggleObject->AddComponent<Engine::Image>();
    auto* button = toggleObject->AddComponent<Engine::Button>();
    button->TargetGraphic = background;
    GameObject* states[2];
    for (int i = 0; i < 2; ++i) {
        const bool on = i == 0;
        auto* state = Filled(on ? "On" : "Off", toggleObject);
        auto* fill = state->AddComponent<Engine::Image>();
        fill->Color = on ? OnColor : OffColor;
        fill->RaycastTarget = false; // the switch's own image takes the click
        Label(Filled("Label", state), on ? onText : offText, 34, Engine::TextAlignment::Center);
        states[i] = state;
    }
    view->_on = states[0];
    view->_off = states[1];
    view->_button = button;
    return toggleObject->AddComponent<Korrin::UI::TogglePresenter>();
}

} // namespace

GameObject* BuildSettingsWindow(GameObject& windowPool)
{
    auto* window = GameObject::Create("SettingsWindow", &windowPool);
    Place(window, {0.5f, 0.5f}, {0, 0}, {1100, 980});
    window->AddComponent<Engine::Image>()->Color = PanelColor; // also keeps clicks off the close layer
    auto* view = window->AddComponent<Settings::SettingsWindowView>();

    auto* title = GameObject::Create("Title", window);
    Place(title, {0.5f, 1}, {0, -20}, {1000, 90});
    Label(title, "Settings", 56, Engine::TextAlignment::Center)->Style.Bold = true;

    auto* toggles = GameObject::Create("Toggles", window);
    Place(toggles, {0.5f, 1}, {0, -120}, {1020, 5 * 96 + 4 * 12});
    auto* column = toggles->AddComponent<Engine::VerticalLayoutGroup>();
    column->Spacing = 12;
    column->ChildForceExpandHeight = false;
    view->_soundToggle = ToggleRow(toggles, "Sound", "Sound", "ON", "OFF");
    view->_musicToggle = ToggleRow(toggles, "Music", "Music", "ON", "OFF");
    view->_vibrationsToggle = ToggleRow(toggles, "Vibrations", "Vibrations", "ON", "OFF");
    view->_unitsToggle = ToggleRow(toggles, "Units", "Speed units", "MPH", "KM/H");
    view->_dayCycleToggle = ToggleRow(toggles, "DayCycle", "Day and night", "ON", "OFF");

    auto* buttons = GameObject::Create("Buttons", window);
    Place(buttons, {0.5f, 0}, {0, 30}, {1020, 3 * 80 + 2 * 16});
    auto* grid = buttons->AddComponent<Engine::GridLayoutGroup>();
    grid->CellSize = {502, 80};
    grid->Spacing = {16, 16};
    grid->Constraint = Engine::GridLayoutGroup::ConstraintKind::FixedColumnCount;
    grid->ConstraintCount = 2;
    const auto add = [buttons](const char* name, const char* text) {
        auto* object = GameObject::Create(name, buttons);
        object->AddComponent<RectTransform>();
        return MakeButton(object, text, ButtonColor);
    };
    view->_controlsButton = add("ControlsButton", "Controls");
    view->_redeemCodeButton = add("RedeemCodeButton", "Redeem code");
    // The cloud-save window doesn't exist in the game yet.
    for (auto* missing : {add("CloudSaveButton", "Cloud save")})
    {
        missing->SetInteractable(false);
        missing->GetGameObject()->Find("Label")->GetComponent<Engine::TextLabel>()->Color = Color(0.6f, 0.62f, 0.66f, 1);
    }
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
    auto* group = window->AddComponent<Korrin::UI::InteractableGroup>();
    group->GetComponentsInChildren();
    presenter->_interactableGroup = group;
    window->SetActive(false);
    return window;
}

GameObject* BuildSettingsButton(GameObject& canvas)
{
    auto* object = GameObject::Create("SettingsButton", &canvas);
    Place(object, {1, 1}, {-30, -30}, {260, 90});
    MakeButton(object, "Settings", ButtonColor)->OnClick.Subscribe([] {
        if (auto* windows = Korrin::UI::WindowManager::Existing()) windows->Open<Settings::SettingsWindowPresenter>(false);
    });
    return object;
}

} // namespace DragRacing::Scenes
