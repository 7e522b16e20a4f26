/*
 * Hands a slider's view its presenter and the value to show, apart from how it is drawn.
 */
#pragma once

#include "framework/Architecture/MVP/IView.h"

namespace Korrin::UI {

class SliderPresenter;

class ISliderView : public virtual Architecture::MVP::IView {
public:
    virtual void SetPresenter(SliderPresenter* presenter) = 0;
    virtual void SetValue(float progress) = 0;
};

} // namespace Korrin::UI
