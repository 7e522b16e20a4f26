#pragma once

#include <memory>

#include "engine/core/ScopedSubscription.h"
#include "framework/Architecture/MVP/PresenterOf.h"
#include "game/Cars/GarageService.h"
#include "game/UI/Garage/IGarageFilterView.h"

namespace DragRacing::UI {

// The garage's sort button: each press moves to the next order (power index, class, name, and
// round again).
class GarageFilterPresenter : public Korrin::Architecture::MVP::PresenterOf<IGarageFilterView> {
public:
    void SwitchFilter();

protected:
    void Initialize() override;
    void Deinitialize() override;

private:
    void ShowFilter();

    std::shared_ptr<Services::GarageService> _garageService;
    Engine::ScopedSubscription _viewState;
};

} // namespace DragRacing::UI
