#pragma once

#include <memory>

#include "engine/core/ScopedSubscription.h"
#include "framework/Architecture/MVP/PresenterOf.h"
#include "game/Services/FuelService.h"
#include "game/UI/Refill/IRefillFuelCountdownView.h"

namespace DragRacing::UI::Refill {

// The time to the next timed fuel; state 1 (empty) at no fuel, else 0. Follows the fuel service
// while active.
class RefillFuelCountdownPresenter final : public Korrin::Architecture::MVP::PresenterOf<IRefillFuelCountdownView> {
protected:
    void Initialize() override;
    void Deinitialize() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();

    std::shared_ptr<Services::FuelService> _fuelService;
    Engine::ScopedSubscription _changed;
};

} // namespace DragRacing::UI::Refill
