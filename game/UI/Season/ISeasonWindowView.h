/*
 * Defines a window view that can switch its season part on or off.
 */
#pragma once

#include "framework/Architecture/MVP/IView.h"

namespace DragRacing::UI {

class ISeasonWindowView : public virtual Korrin::Architecture::MVP::IView {
public:
    virtual void SetSeasonShowState(bool show) = 0;
};

} // namespace DragRacing::UI
