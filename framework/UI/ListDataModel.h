/*
 * Builds one row model per value and keeps three records of the selection in step: the flag in
 * each row model, SelectedIndices and SelectedItems. The constructor matches the initial selection
 * to positions without raising events. Later changes go through SetSelectedState, which updates
 * all three records before it raises OnItemSelectedStateChanged, so a listener there sees the
 * finished state. Writing to the public lists directly would bypass this.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "framework/UI/ListItemDataModel.h"

namespace Korrin::UI {

// The selectable content behind a list on screen: one item model per value, and the selection
// as two parallel lists in selection order (oldest first). Selection is by position, so equal
// values at two positions never put the two lists out of step.
template <class T>
class ListDataModel {
public:
    using ItemModel = ListItemDataModel<T>;

    ListDataModel(std::shared_ptr<std::vector<T>> items, const std::vector<T>* selectedItems)
        : _items(std::move(items))
    {
        // A null list gives a model without rows, and the initial selection is then ignored.
        if (!_items) return;
        std::vector<bool> taken(_items->size(), false);
        // Each selected value claims the first equal item not yet claimed. Items {A, B, A} with
        // selection {A, A} give SelectedIndices {0, 2}; a third A would find nothing free and be
        // dropped.
        if (selectedItems) {
            for (const T& value : *selectedItems) {
                const std::int32_t index = FirstFree(value, taken);
                if (index < 0) continue; // not among the items
                taken[static_cast<size_t>(index)] = true;
                SelectedIndices.push_back(index);
                SelectedItems.push_back((*_items)[static_cast<size_t>(index)]);
            }
        }
        // Runs after the matching, because each row takes its final flag from taken at
        // construction.
        for (size_t i = 0; i < _items->size(); ++i)
            Items.push_back(std::make_shared<ItemModel>((*_items)[i], static_cast<std::int32_t>(i), taken[i]));
    }
    ListDataModel(std::vector<T> items, const std::vector<T>& selectedItems)
        : ListDataModel(std::make_shared<std::vector<T>>(std::move(items)), &selectedItems)
    {
    }
    explicit ListDataModel(std::vector<T> items) : ListDataModel(std::make_shared<std::vector<T>>(std::move(items)), nullptr) {}

    std::vector<std::shared_ptr<ItemModel>> Items;
    std::vector<T> SelectedItems;
    std::vector<std::int32_t> SelectedIndices;
    Engine::Event<std::int32_t, const T&, bool> OnItemSelectedStateChanged; // index, data, selected

    const std::shared_ptr<std::vector<T>>& Values() const { return _items; }

    // With equal values at several positions this finds the first one; -1 stands for no match or
    // no list.
    std::int32_t IndexOf(const T& item) const
    {
        if (!_items) return -1;
        auto it = std::find(_items->begin(), _items->end(), item);
        return it == _items->end() ? -1 : static_cast<std::int32_t>(it - _items->begin());
    }

    bool IsSelected(std::int32_t index) const
    {
        if (index < 0 || static_cast<size_t>(index) >= Items.size()) return false;
        return Items[static_cast<size_t>(index)]->IsSelected();
    }

    // A bad index or a state the row already has is ignored without an event, so this method never
    // enters an index twice in SelectedIndices.
    void SetSelectedState(std::int32_t index, bool selected)
    {
        if (index < 0 || static_cast<size_t>(index) >= Items.size() || IsSelected(index) == selected) return;
        // Holding the row model keeps item->Data valid during the event, even if a listener
        // replaces Items.
        auto item = Items[static_cast<size_t>(index)];
        // Raises the row's own OnSelectedChanged before the two lists change, so a listener there
        // must not read them as up to date.
        item->SetIsSelected(selected);
        if (selected) {
            SelectedItems.push_back(item->Data);
            SelectedIndices.push_back(index);
        } else {
            // The same offset leaves both lists: with SelectedIndices {4, 1, 7}, deselecting 1
            // gives k = 1, and {4, 7} and their two values remain.
            auto it = std::find(SelectedIndices.begin(), SelectedIndices.end(), index);
            if (it != SelectedIndices.end()) {
                const auto k = it - SelectedIndices.begin();
                SelectedIndices.erase(it);
                if (static_cast<size_t>(k) < SelectedItems.size()) SelectedItems.erase(SelectedItems.begin() + k);
            }
        }
        OnItemSelectedStateChanged.Raise(index, item->Data, selected);
    }

    // The oldest selection goes.
    void DeselectFirstSelectedItem()
    {
        if (!SelectedIndices.empty()) SetSelectedState(SelectedIndices.front(), false);
    }

private:
    std::int32_t FirstFree(const T& value, const std::vector<bool>& taken) const
    {
        for (size_t i = 0; i < _items->size(); ++i)
            if (!taken[i] && (*_items)[i] == value) return static_cast<std::int32_t>(i);
        return -1;
    }

    std::shared_ptr<std::vector<T>> _items;
};

} // namespace Korrin::UI
