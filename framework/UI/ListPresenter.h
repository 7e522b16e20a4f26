/*
 * Decides what a tap does to the selection and hands the model and scroll requests to the view. A
 * tap comes from the view into HandleListItemInputInteraction, which checks the flags and the
 * limit and then changes the model; the row models' events carry the result back to the rows.
 * SetSelectedState skips those checks, so code can select beyond the limit.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "framework/Architecture/MVP/PresenterOf.h"
#include "framework/UI/IListView.h"
#include "framework/UI/Interations.h"
#include "framework/UI/ListDataModel.h"
#include "framework/UI/ListItemPresenterOf.h"

namespace Korrin::UI {

// Owns a list's model and its selection rules: which taps select or deselect, how many rows
// may be selected, and whether the oldest selection gives way at the limit.
template <class T>
class ListPresenter : public Architecture::MVP::PresenterOf<IListView<T>> {
    using Base = Architecture::MVP::PresenterOf<IListView<T>>;

public:
    void SetItems(std::shared_ptr<ListDataModel<T>> dataModel)
    {
        // Stored before the view gets it, because a visible view binds its rows at once and their
        // taps are checked against this model.
        _dataModel = dataModel;
        if (auto* view = this->View()) view->SetItems(std::move(dataModel));
    }
    const std::shared_ptr<ListDataModel<T>>& DataModel() const { return _dataModel; }

    bool IsSelected(std::int32_t index) const { return _dataModel && _dataModel->IsSelected(index); }
    void SetSelectedState(std::int32_t index, bool selected)
    {
        if (_dataModel) _dataModel->SetSelectedState(index, selected);
    }
    // A limit of 0 means no limit. With a limit of 2 the answer turns true at the second selected
    // row.
    bool IsSelectedItemsLimitReached() const
    {
        return _selectedItemsLimit != 0 && _dataModel &&
               static_cast<std::int32_t>(_dataModel->SelectedItems.size()) >= _selectedItemsLimit;
    }

    // With duplicates the list scrolls to the first equal item; an unknown item leaves it where it
    // is.
    virtual void ScrollToItem(const T& item)
    {
        if (!_dataModel) return;
        const std::int32_t index = _dataModel->IndexOf(item);
        if (index >= 0)
            if (auto* view = this->View()) view->ScrollToItemAt(index, false);
    }

    virtual void HandleListItemInputInteraction(ListItemPresenterOf<T>* listItem)
    {
        if (!listItem || !listItem->DataModel() || !_dataModel) return;
        // The position comes from the row's own model, so it is checked against the current list
        // model before use.
        const std::int32_t index = listItem->DataModel()->Index;
        if (index < 0 || static_cast<size_t>(index) >= _dataModel->Items.size()) return;
        // Handled before the limit check, so a full selection can still be reduced by tapping a
        // selected row.
        if (listItem->IsSelected()) {
            if (HasFlag(_interactions, Interations::Deselect)) _dataModel->SetSelectedState(index, false);
            return;
        }
        if (!HasFlag(_interactions, Interations::Select)) return;
        // With limit 2 and rows 0 and 3 selected, a tap on row 5 is ignored unless the oldest may
        // give way; then row 0 goes and 3 and 5 remain. This works without the Deselect flag, and
        // listeners get the deselection first, then the selection.
        if (IsSelectedItemsLimitReached()) {
            if (!_deselectFirstIfLimitIsReached) return;
            _dataModel->DeselectFirstSelectedItem();
        }
        _dataModel->SetSelectedState(index, true);
    }

    // Set by the scene builder.
    Interations _interactions = Interations::All;
    std::int32_t _selectedItemsLimit = 0;
    bool _deselectFirstIfLimitIsReached = false;

protected:
    // For lists that sit in a cloned row: copies the editor fields.
    void CopyListPresenterTo(ListPresenter& copy) const
    {
        // The data model is not copied; the copy gets its own through SetItems.
        this->CopyPresenterTo(copy);
        copy._interactions = _interactions;
        copy._selectedItemsLimit = _selectedItemsLimit;
        copy._deselectFirstIfLimitIsReached = _deselectFirstIfLimitIsReached;
    }
    void Initialize() override
    {
        Base::Initialize();
        // The view needs this link to pass row taps back to the presenter.
        if (auto* view = this->View()) view->SetPresenter(this);
    }

private:
    std::shared_ptr<ListDataModel<T>> _dataModel;
};

} // namespace Korrin::UI
