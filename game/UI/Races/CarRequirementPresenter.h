/*
 * Hands the required car straight to the view and keeps no copy, so a call made while there is no
 * view is lost.
 */
#pragma once

#include <memory>

#include "framework/Architecture/MVP/PresenterOf.h"
#include "game/UI/Races/ICarRequirementView.h"

namespace DragRacing::UI {

// Shows the car a race requires.
class CarRequirementPresenter : public Korrin::Architecture::MVP::PresenterOf<ICarRequirementView> {
public:
    void SetData(const std::shared_ptr<CarEntity>& car)
    {
        if (auto* view = View()) view->SetCar(car);
    }
};

} // namespace DragRacing::UI
