#pragma once

#include <memory>

#include "framework/Architecture/MVP/IView.h"
#include "game/Cars/CarEntity.h"

namespace DragRacing::UI {

// The car a race asks for: its tier badge and its name.
class ICarRequirementView : public virtual Korrin::Architecture::MVP::IView {
public:
    virtual void SetCar(const std::shared_ptr<CarEntity>& car) = 0;
};

} // namespace DragRacing::UI
