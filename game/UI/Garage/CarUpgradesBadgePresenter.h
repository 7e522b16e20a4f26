#pragma once

#include <memory>

#include "engine/core/ScopedSubscription.h"
#include "framework/UI/BaseBadgePresenter.h"
#include "game/Cars/GarageService.h"

namespace DragRacing::UI {

// Shows while any step of the selected car can be bought; it can sit on any widget.
class CarUpgradesBadgePresenter : public Korrin::UI::BaseBadgePresenter {
public:
    void UpdateShowState();

protected:
    void Initialize() override;
    void Deinitialize() override;

private:
    std::shared_ptr<Services::GarageService> _garageService;
    Engine::ScopedSubscription _anyUpgradeChanged;
    Engine::ScopedSubscription _viewState;
};

} // namespace DragRacing::UI
