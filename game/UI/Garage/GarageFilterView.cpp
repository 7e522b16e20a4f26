/*
 * Activates the one object whose index equals the filter value; a value past the list turns them
 * all off.
 */
#include "game/UI/Garage/GarageFilterView.h"

namespace DragRacing::UI {

void GarageFilterView::SetFilter(Services::GarageFilter filter)
{
    const auto index = static_cast<std::size_t>(filter);
    for (std::size_t i = 0; i < _filters.size(); ++i)
        if (auto* object = _filters[i].Get()) object->SetActive(i == index);
}

} // namespace DragRacing::UI
