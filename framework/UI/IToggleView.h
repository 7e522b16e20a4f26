/*
 * Hands a toggle's view its presenter and its on/off state, with a flag for animating the change.
 */
#pragma once

#include "framework/Architecture/MVP/IView.h"

namespace Korrin::UI {

class TogglePresenter;

class IToggleView : public virtual Architecture::MVP::IView {
public:
    virtual void SetPresenter(TogglePresenter* presenter) = 0;
    virtual void SetState(bool isOn, bool animated) = 0;
};

} // namespace Korrin::UI
