#pragma once

#include <cstdint>

#include "engine/core/Event.h"

namespace Korrin::UI {

// One row of a list data model: its value, its position and whether it is selected.
template <class T>
class ListItemDataModel {
public:
    ListItemDataModel(T data, std::int32_t index, bool selected) : Data(std::move(data)), Index(index), _isSelected(selected) {}

    T Data;
    std::int32_t Index;
    Engine::Event<> OnSelectedChanged; // only on a real change

    bool IsSelected() const { return _isSelected; }
    void SetIsSelected(bool value)
    {
        if (_isSelected == value) return;
        _isSelected = value;
        OnSelectedChanged.Raise();
    }
    void SetSelected(bool isSelected) { SetIsSelected(isSelected); }

private:
    bool _isSelected;
};

} // namespace Korrin::UI
