/*
 * Writes the message's texts into its labels and turns a click on the button into the close
 * action.
 */
#include "game/UI/MessageInfoView.h"

namespace DragRacing::UI {

void MessageInfoView::Initialize()
{
    View::Initialize();
    if (auto* button = _closeButton.Get())
        _close = button->OnClick.SubscribeScoped([this] {
            // The action is looked up at the click, not when subscribing.
            if (auto* close = _closeAction.Get()) close->Perform();
        });
}

void MessageInfoView::Deinitialize()
{
    // The handler captures this, so it is dropped before the base class shuts down.
    _close.Reset();
    View::Deinitialize();
}

void MessageInfoView::SetTitle(const std::string& title)
{
    if (auto* label = _title.Get()) label->Text = title;
}

void MessageInfoView::SetText(const std::string& text)
{
    if (auto* label = _text.Get()) label->Text = text;
}

} // namespace DragRacing::UI
