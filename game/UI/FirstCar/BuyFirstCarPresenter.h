#pragma once

#include <functional>
#include <memory>

#include "engine/core/ScopedSubscription.h"
#include "framework/UI/ListDataModel.h"
#include "framework/UI/WindowPresenter.h"
#include "game/Cars/CarShopOffer.h"
#include "game/Cars/CarsService.h"
#include "game/Cars/CarsShopService.h"
#include "game/Cars/GarageService.h"
#include "game/UI/FirstCar/IBuyFirstCarView.h"

namespace DragRacing::UI {

// The new player's first window: the start cars, bought for nothing through the cards; the
// first car chosen starts the onboarding's first race.
class BuyFirstCarPresenter : public Korrin::UI::WindowPresenter<IBuyFirstCarView> {
public:
    void ShowView(Korrin::Architecture::MVP::ViewCallback callback = {}) override;
    // A hidden prompt no longer takes a car chosen elsewhere for the start of the first race.
    void HideView(Korrin::Architecture::MVP::ViewCallback callback = {}) override;

    const std::shared_ptr<Korrin::UI::ListDataModel<Services::CarShopOffer>>& Offers() const { return _offers; }

    // Set by the scene: starts the onboarding's first race.
    std::function<void()> _startFirstRace;

protected:
    void Initialize() override;
    void Deinitialize() override;

private:
    void OnSelectedCarChanged();

    std::shared_ptr<Cars::CarsShopService> _carsShopService;
    std::shared_ptr<Services::GarageService> _garageService;
    std::shared_ptr<Cars::CarsService> _carsService;
    std::shared_ptr<Korrin::UI::ListDataModel<Services::CarShopOffer>> _offers;
    Engine::ScopedSubscription _selectedCarChanged;
};

} // namespace DragRacing::UI
