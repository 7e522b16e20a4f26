#pragma once

#include "framework/Architecture/MVP/PresenterOf.h"
#include "framework/UI/IListItemView.h"

namespace Korrin::UI {

// One row of a list, whatever its value type.
class ListItemPresenter : public Architecture::MVP::PresenterOf<IListItemView> {
public:
    virtual bool IsSelected() const = 0;
    virtual void HandleInputInteraction() = 0;

protected:
    void Initialize() override
    {
        PresenterOf::Initialize();
        if (IListItemView* view = View()) {
            view->SetPresenter(this);
            view->SetSelected(IsSelected());
        }
    }
};

} // namespace Korrin::UI
