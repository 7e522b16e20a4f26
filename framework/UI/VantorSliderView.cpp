/*
 * Links a slider control and its presenter both ways, listening to the control from Initialize
 * until Deinitialize.
 */
#include "framework/UI/VantorSliderView.h"

namespace Korrin::UI {

void VantorSliderView::SetValue(float progress)
{
    if (auto* slider = _slider.Get()) slider->SetNormalizedValue(progress);
}

void VantorSliderView::Initialize()
{
    BaseSliderView::Initialize();
    if (auto* slider = _slider.Get())
        _sliderChanged = slider->OnValueChanged.SubscribeScoped([this](float) {
            // The event's own argument is ignored; the normalised value is read back, the same
            // scale SetValue writes.
            auto* slider = _slider.Get();
            if (auto* presenter = _presenter.Get(); presenter && slider) presenter->SetValue(slider->NormalizedValue());
        });
}

void VantorSliderView::Deinitialize()
{
    _sliderChanged.Reset();
    BaseSliderView::Deinitialize();
}

} // namespace Korrin::UI
