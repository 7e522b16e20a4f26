#include "game/Scenes/RedeemCodeWindowLayout.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "framework/UI/CloseAction.h"
#include "framework/UI/InteractableGroup.h"
#include "game/Scenes/LayoutKit.h"
#include "game/UI/RedeemCodePresenter.h"
#include "game/UI/RedeemCodeView.h"

namespace DragRacing::Scenes {

namespace {

using Engine::Color;
using Engine::GameObject;

const Color PanelColor(0.11f, 0.13f, 0.18f, 1);
const Color FieldColor(0.95f, 0.95f, 0.95f, 1);
const Color ConfirmColor(0.18f, 0.62f, 0.33f, 1);
const Color CloseColor(0.35f, 0.37f, 0.42f, 1);
const Color ErrorColor(1, 0.45f, 0.4f, 1);

using Layout::Box;
using Layout::Label;

Engine::Button* MakeButton(const char* name, GameObject* parent, float x, float y, const std::string& text, Color color)
{
    auto* object = Box(name, parent, x, y, 300, 80);
    auto* image = object->AddComponent<Engine::Image>();
    image->Color = color;
    auto* button = object->AddComponent<Engine::Button>();
    button->TargetGraphic = image;
    Label("Label", object, 0, 0, 280, 80, text, 34, Color(1, 1, 1, 1))->Style.Bold = true;
    return button;
}

} // namespace

GameObject* BuildRedeemCodeWindow(GameObject& windowPool)
{
    auto* window = Box("RedeemCodeWindow", &windowPool, 0, 0, 900, 480);
    window->AddComponent<Engine::Image>()->Color = PanelColor; // also keeps clicks off the close layer
    auto* view = window->AddComponent<UI::RedeemCodeView>();
    Label("Title", window, 0, 180, 820, 70, "Redeem code", 52, Color(1, 1, 1, 1))->Style.Bold = true;

    auto* fieldObject = Box("CodeField", window, 0, 60, 760, 90);
    auto* background = fieldObject->AddComponent<Engine::Image>();
    background->Color = FieldColor;
    auto* field = fieldObject->AddComponent<Engine::InputField>();
    field->TargetGraphic = background;
    field->TextComponent = Label("Text", fieldObject, 0, 0, 720, 80, "", 40, Color(0.1f, 0.1f, 0.1f, 1), Engine::TextAlignment::Left);
    field->Placeholder = Label("Placeholder", fieldObject, 0, 0, 720, 80, "Your code", 40, Color(0.55f, 0.55f, 0.55f, 1),
                               Engine::TextAlignment::Left);
    auto* message = Label("ErrorMessage", window, 0, -30, 820, 60, "", 32, ErrorColor);
    message->GetGameObject()->SetActive(false);
    view->_input = field;
    view->_errorMessage = message;
    view->_firstSelected = fieldObject;

    auto* presenter = window->AddComponent<UI::RedeemCodePresenter>();
    Engine::Ref<UI::RedeemCodePresenter> target(presenter);
    MakeButton("ConfirmButton", window, 170, -160, "Redeem", ConfirmColor)->OnClick.Subscribe([target] {
        if (auto* p = target.Get()) p->Claim();
    });
    // The close button is the back action, like the back key.
    Engine::Ref<Korrin::UI::CloseAction> close(window->AddComponent<Korrin::UI::CloseAction>());
    MakeButton("CloseButton", window, -170, -160, "Close", CloseColor)->OnClick.Subscribe([close] {
        if (auto* action = close.Get()) action->Perform();
    });

    auto* group = window->AddComponent<Korrin::UI::InteractableGroup>();
    group->GetComponentsInChildren();
    presenter->_interactableGroup = group;
    window->SetActive(false);
    return window;
}

} // namespace DragRacing::Scenes
