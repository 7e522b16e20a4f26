#pragma once

#include "engine/core/Ref.h"
#include "engine/core/ScopedSubscription.h"
#include "engine/ui/Slider.h"
#include "framework/UI/BaseSliderView.h"

namespace Korrin::UI {

// A slider view over the engine's slider control (normalised value, 0 to 1).
class VantorSliderView : public BaseSliderView {
public:
    void SetValue(float progress) override;

    // Set by the scene builder.
    Engine::Ref<Engine::Slider> _slider;

protected:
    void Initialize() override;
    void Deinitialize() override;

private:
    Engine::ScopedSubscription _sliderChanged;
};

} // namespace Korrin::UI
