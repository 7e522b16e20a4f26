#pragma once

#include "engine/core/Event.h"
#include "framework/Architecture/MVP/PresenterOf.h"
#include "framework/UI/ISliderView.h"

namespace Korrin::UI {

// A value that reports real changes only, whether they come from the player or from code.
class SliderPresenter : public Architecture::MVP::PresenterOf<ISliderView> {
public:
    float Value = 0; // setting it directly changes only the stored value
    Engine::Event<float> OnValueChanged;

    void SetValue(float value);

protected:
    void Initialize() override;
};

} // namespace Korrin::UI
