/*
 * Keeps the presenter for concrete slider views in a reference that reads as none once the
 * presenter has gone; showing the value is left to them.
 */
#pragma once

#include "engine/core/Ref.h"
#include "framework/Architecture/MVP/View.h"
#include "framework/UI/ISliderView.h"
#include "framework/UI/SliderPresenter.h"

namespace Korrin::UI {

class BaseSliderView : public Architecture::MVP::View, public ISliderView {
public:
    void SetPresenter(SliderPresenter* presenter) override { _presenter = presenter; }

protected:
    Engine::Ref<SliderPresenter> _presenter;
};

} // namespace Korrin::UI
