/*
 * Turns button clicks into presenter state, and presenter state into which of two objects is
 * active; the view keeps no on/off value of its own.
 */
#include "framework/UI/ToggleView.h"

namespace Korrin::UI {

void ToggleView::Initialize()
{
    View::Initialize();
    if (auto* button = _button.Get()) _click = button->OnClick.SubscribeScoped([this] { UI_Click(); });
}

void ToggleView::Deinitialize()
{
    _click.Reset();
    View::Deinitialize();
}

void ToggleView::SetState(bool isOn, bool)
{
    // The animation flag is ignored: the swap is immediate.
    if (auto* on = _on.Get()) on->SetActive(isOn);
    if (auto* off = _off.Get()) off->SetActive(!isOn);
}

void ToggleView::UI_Click()
{
    if (auto* presenter = _presenter.Get()) presenter->SetState(!presenter->IsOn);
}

} // namespace Korrin::UI
