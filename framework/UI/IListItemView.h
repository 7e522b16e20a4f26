/*
 * Gives a list row's view its presenter and its selected flag, apart from how the row is drawn.
 */
#pragma once

#include "framework/Architecture/MVP/IView.h"

namespace Korrin::UI {

class ListItemPresenter;

class IListItemView : public virtual Architecture::MVP::IView {
public:
    virtual void SetPresenter(ListItemPresenter* presenter) = 0;
    virtual void SetSelected(bool isSelected) = 0;
};

} // namespace Korrin::UI
