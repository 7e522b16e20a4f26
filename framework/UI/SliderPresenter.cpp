/*
 * Stores the slider's value and passes a real change first to the view, then to the listeners.
 */
#include "framework/UI/SliderPresenter.h"

namespace Korrin::UI {

void SliderPresenter::Initialize()
{
    PresenterOf::Initialize();
    if (ISliderView* view = View()) view->SetPresenter(this);
}

void SliderPresenter::SetValue(float value)
{
    if (value == Value) return;
    // Stored before anyone is told, so a view that reports the same value back stops at the check
    // above.
    Value = value;
    if (ISliderView* view = View()) view->SetValue(value);
    OnValueChanged.Raise(value);
}

} // namespace Korrin::UI
