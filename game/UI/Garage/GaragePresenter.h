#pragma once

#include <memory>

#include "engine/core/ScopedSubscription.h"
#include "framework/UI/ListDataModel.h"
#include "framework/UI/WindowPresenter.h"
#include "game/Cars/GarageService.h"
#include "game/UI/Garage/IGarageView.h"

namespace DragRacing::UI {

// The garage window: the player's cars in the garage's sort order, the selected car's
// parameters; picking a card selects that car for the whole game.
class GaragePresenter : public Korrin::UI::WindowPresenter<IGarageView> {
public:
    using CarList = Korrin::UI::ListDataModel<std::shared_ptr<Cars::CarData>>;

    void SetFocus(bool focus) override;
    const std::shared_ptr<CarList>& CarsModel() const { return _carsDataModel; }

protected:
    void Initialize() override;
    void Deinitialize() override;

private:
    void UpdateCars();
    void UpdateParams();
    void CarSelected(const std::shared_ptr<Cars::CarData>& car, bool selected);

    std::shared_ptr<Services::GarageService> _garageService;
    std::shared_ptr<CarList> _carsDataModel;
    std::shared_ptr<CarList> _previousModel; // kept one rebuild longer: its event may still be running
    Engine::SubscriptionSet _garage;
    Engine::ScopedSubscription _selection;
    // A rebuild asked for while the list's selection event runs waits until it has returned,
    // so the model raising the event is not replaced under it.
    bool _inSelection = false;
    bool _rebuildPending = false;
};

} // namespace DragRacing::UI
