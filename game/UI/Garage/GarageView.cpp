/*
 * Hands the car and parameter models to their list presenters, skipping a list that is not set;
 * null parameters hide the parameter list.
 */
#include "game/UI/Garage/GarageView.h"

#include "engine/core/GameObject.h"

namespace DragRacing::UI {

void GarageView::SetCars(std::shared_ptr<Korrin::UI::ListDataModel<std::shared_ptr<Cars::CarData>>> cars)
{
    if (auto* list = _cars.Get()) list->SetItems(std::move(cars));
}

void GarageView::SetParams(std::shared_ptr<Korrin::UI::ListDataModel<Cars::CarParameter>> params)
{
    auto* list = _params.Get();
    if (!list) return;
    // Tested before the move below, which leaves params empty.
    list->GetGameObject()->SetActive(static_cast<bool>(params));
    if (params) list->SetItems(std::move(params));
}

} // namespace DragRacing::UI
