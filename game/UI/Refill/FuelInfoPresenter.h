#pragma once

#include <memory>

#include "engine/core/ScopedSubscription.h"
#include "framework/Architecture/MVP/PresenterOf.h"
#include "game/Services/FuelService.h"
#include "game/UI/Refill/IFuelInfoView.h"

namespace DragRacing::UI::Refill {

// The fuel stock widget: current of maximum, and the progress to the next fuel.
class FuelInfoPresenter final : public Korrin::Architecture::MVP::PresenterOf<IFuelInfoView> {
protected:
    void Initialize() override;
    void Deinitialize() override;

private:
    std::shared_ptr<Services::FuelService> _fuelService;
    Engine::ScopedSubscription _changed;
};

} // namespace DragRacing::UI::Refill
