#pragma once

#include <memory>

#include "game/Cars/CarData.h"
#include "game/UI/CarDataPresenter.h"
#include "game/UI/ListItemWithPresenter.h"

namespace DragRacing::UI {

// A row of a car list: the car card on it shows the row's car.
class CarDataListItemPresenter
    : public ListItemWithPresenter<std::shared_ptr<Cars::CarData>, CarDataPresenter, CarDataListItemPresenter> {
public:
    static void Hand(CarDataPresenter& card, const std::shared_ptr<Cars::CarData>& car) { card.SetData(car); }
};

} // namespace DragRacing::UI
