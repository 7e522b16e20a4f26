/*
 * Keeps the on/off state, shows it on the view without animation at start, then passes on later
 * changes.
 */
#include "framework/UI/TogglePresenter.h"

namespace Korrin::UI {

void TogglePresenter::Initialize()
{
    PresenterOf::Initialize();
    if (IToggleView* view = View()) {
        view->SetPresenter(this);
        view->SetState(IsOn, false);
    }
}

void TogglePresenter::SetState(bool state)
{
    if (state == IsOn) return;
    // Stored before the view and the listeners run, so a handler that reads IsOn sees the new
    // value.
    IsOn = state;
    if (IToggleView* view = View()) view->SetState(state, true);
    OnToggled.Raise(state);
}

} // namespace Korrin::UI
