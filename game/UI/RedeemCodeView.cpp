/*
 * Moves the code and message between the form data and two optional widgets. Typing hides the
 * message through a subscription held from Initialize to Deinitialize.
 */
#include "game/UI/RedeemCodeView.h"

namespace DragRacing::UI {

void RedeemCodeView::Initialize()
{
    View::Initialize();
    if (auto* input = _input.Get()) _changed = input->OnValueChanged.SubscribeScoped([this](const std::string&) { ShowMessage(false); });
}

void RedeemCodeView::Deinitialize()
{
    _changed.Reset();
    View::Deinitialize();
}

RedeemCodeFormData RedeemCodeView::GetFormData() const
{
    RedeemCodeFormData data;
    if (auto* input = _input.Get()) data.Code = input->Text();
    return data;
}

void RedeemCodeView::SetFormData(const RedeemCodeFormData& formData)
{
    // Written without notifying, since this change is not the player's typing and must not run the
    // handler that hides the message.
    if (auto* input = _input.Get(); input && input->Text() != formData.Code) input->SetTextWithoutNotify(formData.Code);
    // An empty message leaves the old text in the label, which the next call hides.
    if (!formData.Message.empty())
        if (auto* label = _errorMessage.Get()) label->Text = formData.Message;
    ShowMessage(!formData.Message.empty());
}

void RedeemCodeView::ShowMessage(bool shown)
{
    if (auto* label = _errorMessage.Get()) label->GetGameObject()->SetActive(shown);
}

} // namespace DragRacing::UI
