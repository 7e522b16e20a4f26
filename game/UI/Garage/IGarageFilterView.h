/*
 * Lets GarageFilterPresenter show the current sort order without knowing how the button draws it.
 */
#pragma once

#include "framework/Architecture/MVP/IView.h"
#include "game/Cars/GarageFilter.h"

namespace DragRacing::UI {

class IGarageFilterView : public virtual Korrin::Architecture::MVP::IView {
public:
    virtual void SetFilter(Services::GarageFilter filter) = 0;
};

} // namespace DragRacing::UI
