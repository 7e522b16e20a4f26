#pragma once

#include <functional>
#include <memory>

#include "engine/core/ScopedSubscription.h"
#include "framework/UI/ListItemDataModel.h"
#include "framework/UI/ListItemPresenter.h"

namespace Korrin::UI {

// A row bound to one item model; a concrete row displays its data in ApplyDataModel.
template <class T>
class ListItemPresenterOf : public ListItemPresenter {
public:
    std::function<void(ListItemPresenterOf*)> InputInteractionCommand; // set by the list view

    const std::shared_ptr<ListItemDataModel<T>>& DataModel() const { return _dataModel; }

    bool IsSelected() const override { return _dataModel && _dataModel->IsSelected(); }
    void HandleInputInteraction() override
    {
        if (InputInteractionCommand) InputInteractionCommand(this);
    }

    void SetDataModel(std::shared_ptr<ListItemDataModel<T>> dataModel)
    {
        _selectedChanged.Reset();
        _dataModel = std::move(dataModel);
        if (_dataModel) _selectedChanged = _dataModel->OnSelectedChanged.SubscribeScoped([this] { ApplySelectedStateToView(); });
        ApplySelectedStateToView();
        ApplyDataModel(_dataModel.get());
    }
    // A row going back to the pool lets go of its item model, so nothing of the old list reaches it.
    void ReleaseDataModel()
    {
        _selectedChanged.Reset();
        _dataModel.reset();
    }

protected:
    virtual void ApplyDataModel(ListItemDataModel<T>* dataModel) = 0;

    void Deinitialize() override
    {
        _selectedChanged.Reset();
        ListItemPresenter::Deinitialize();
    }

private:
    void ApplySelectedStateToView()
    {
        if (IListItemView* view = View()) view->SetSelected(IsSelected());
    }

    std::shared_ptr<ListItemDataModel<T>> _dataModel;
    Engine::ScopedSubscription _selectedChanged;
};

} // namespace Korrin::UI
