#include "game/Scenes/ControlsWindowLayout.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/UI/InteractableGroup.h"
#include "game/Scenes/LayoutKit.h"
#include "game/Scenes/RaceControlsUi.h"
#include "game/UI/Controls/ControllsPresenter.h"
#include "game/UI/Controls/ControllsView.h"

namespace DragRacing::Scenes {

namespace {

Engine::Button* TextButton(const char* name, Engine::GameObject* parent, float x, float y, const char* text, Engine::Color color)
{
    auto* object = Layout::Box(name, parent, x, y, 300, 90);
    auto* image = object->AddComponent<Engine::Image>();
    image->Color = color;
    auto* button = object->AddComponent<Engine::Button>();
    button->TargetGraphic = image;
    Layout::Label("Label", object, 0, 0, 300, 90, text, 36)->Style.Bold = true;
    return button;
}

} // namespace

Engine::GameObject* BuildControlsWindow(Engine::GameObject& windowPool)
{
    auto* window = Engine::GameObject::Create("ControlsWindow", &windowPool);
    window->AddComponent<Engine::RectTransform>()->Stretch();
    // Opaque: it covers the settings below and keeps clicks off the close layer.
    window->AddComponent<Engine::Image>()->Color = Engine::Color(0.07f, 0.08f, 0.11f, 1);
    auto* view = window->AddComponent<UI::ControllsView>();

    Layout::Label("Title", window, 0, 440, 1200, 90, "Controls", 60)->Style.Bold = true;
    Layout::Label("Hint", window, 0, 370, 1600, 60, "Drag the controls to where your thumbs rest.", 36,
                  Engine::Color(0.75f, 0.78f, 0.85f, 1));
    auto* binder = RaceControlsUi::Build(*window, true);
    view->_resetButton = TextButton("ResetButton", window, -170, 150, "Reset", Engine::Color(0.35f, 0.37f, 0.42f, 1));
    view->_closeButton = TextButton("DoneButton", window, 170, 150, "Done", Engine::Color(0.22f, 0.42f, 0.75f, 1));

    auto* presenter = window->AddComponent<UI::ControllsPresenter>();
    presenter->_controlLayoutProfileBinder = binder;
    auto* group = window->AddComponent<Korrin::UI::InteractableGroup>();
    group->GetComponentsInChildren();
    presenter->_interactableGroup = group;
    window->SetActive(false);
    return window;
}

} // namespace DragRacing::Scenes
