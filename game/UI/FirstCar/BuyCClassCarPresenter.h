#pragma once

#include <memory>

#include "engine/core/ScopedSubscription.h"
#include "framework/RPG/RPGTagEntity.h"
#include "framework/UI/ListDataModel.h"
#include "framework/UI/WindowPresenter.h"
#include "game/Cars/CarShopOffer.h"
#include "game/Cars/CarsShopService.h"
#include "game/Cars/GarageService.h"
#include "game/UI/FirstCar/IBuyFirstCarView.h"

namespace DragRacing::UI {

// The onboarding's C-class prompt: the C-class cars; once shown it is not offered again, and a
// car bought from it becomes the selected car.
class BuyCClassCarPresenter : public Korrin::UI::WindowPresenter<IBuyFirstCarView> {
public:
    void ShowView(Korrin::Architecture::MVP::ViewCallback callback = {}) override;

    const std::shared_ptr<Korrin::UI::ListDataModel<Services::CarShopOffer>>& Offers() const { return _offers; }

    // Set by the scene: the onboarding's tag marking the prompt as shown.
    std::shared_ptr<Korrin::RPG::RPGTagEntity> _buyCClassCarShowed;

protected:
    void Initialize() override;
    void Deinitialize() override;

private:
    void MarkShown();
    void OnCarsChanged();

    std::shared_ptr<Cars::CarsShopService> _carsShopService;
    std::shared_ptr<Services::GarageService> _garageService;
    std::shared_ptr<Korrin::UI::ListDataModel<Services::CarShopOffer>> _offers;
    Engine::ScopedSubscription _carsChanged;
};

} // namespace DragRacing::UI
