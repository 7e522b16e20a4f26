/*
 * Brings a show or hide to its end callback, through a completion handler or directly. The
 * sequences must be set before OnWake, which subscribes only to those present then.
 */
#include "game/UI/FeedbackViewAnimation.h"

namespace DragRacing {

void FeedbackViewAnimation::OnWake()
{
    if (auto* show = _show.Get()) _completions += show->OnCompleted.SubscribeScoped([this] { InvokeShowedCallback(); });
    if (auto* hide = _hide.Get()) _completions += hide->OnCompleted.SubscribeScoped([this] { InvokeHiddenCallback(); });
}

void FeedbackViewAnimation::Show()
{
    if (auto* show = _show.Get())
        show->Play();
    else
        InvokeShowedCallback();
}

void FeedbackViewAnimation::Hide()
{
    if (auto* hide = _hide.Get())
        hide->Play();
    else
        InvokeHiddenCallback();
}

} // namespace DragRacing
