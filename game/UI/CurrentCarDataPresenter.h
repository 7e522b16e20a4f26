#pragma once

#include <memory>

#include "engine/core/ScopedSubscription.h"
#include "game/Cars/GarageService.h"
#include "game/UI/CarDataPresenter.h"

namespace DragRacing::UI {

// The car card that always shows the garage's selected car.
class CurrentCarDataPresenter : public CarDataPresenter {
protected:
    void Initialize() override;
    void Deinitialize() override;
    Engine::Component* CloneTo(Engine::GameObject& clone) const override;

private:
    std::shared_ptr<Services::GarageService> _garageService;
    Engine::ScopedSubscription _selectedCarChanged;
};

} // namespace DragRacing::UI
