/*
 * Builds the redeem window and wires its parts together: the view receives the field and the
 * message line, and the confirm button calls Claim on the presenter. View and presenter sit on the
 * same window object. FinishWindow runs last, when the widgets and the presenter it is given
 * exist.
 */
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

using Engine::GameObject;
using Layout::Label;

} // namespace

GameObject* BuildRedeemCodeWindow(GameObject& windowPool)
{
    auto* window = Layout::Panel("RedeemCodeWindow", &windowPool, 0, 0, 900, 480); // also keeps clicks off the close layer
    auto* view = window->AddComponent<UI::RedeemCodeView>();
    Layout::Title(window, 0, 180, 820, 70, "Redeem code", 52);

    auto* field = Layout::InputField("CodeField", window, 0, 60, 760, 90, "Your code", 40);
    auto* message = Label("ErrorMessage", window, 0, -30, 820, 60, "", 32, Style::Error);
    // The line starts hidden as well as empty, so it must be activated, not just given a text,
    // before an error can be seen.
    message->GetGameObject()->SetActive(false);
    view->_input = field;
    view->_errorMessage = message;
    view->_firstSelected = field->GetGameObject();

    auto* presenter = window->AddComponent<UI::RedeemCodePresenter>();
    // Two buttons 300 wide, centred at 170 and -170, leave a gap of 40 between them.
    Layout::OnClick(Layout::Button("ConfirmButton", window, 170, -160, 300, 80, "Redeem", Layout::ButtonKind::Main), presenter,
                    &UI::RedeemCodePresenter::Claim);
    Korrin::UI::CloseAction* close = nullptr;
    Layout::CloseButton(window, -170, -160, close, "Close", 300, 80);
    Layout::FinishWindow(window, presenter);
    return window;
}

} // namespace DragRacing::Scenes
