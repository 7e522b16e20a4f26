/*
 * Keeps a light registered with the current lighting controller while it is enabled. It tries at
 * once and also listens for a controller change, so either may be enabled first.
 */
#include "game/Torvik/SwitchableLightBase.h"

#include "game/Torvik/DayNightLightingController.h"

namespace DragRacing {

void SwitchableLightBase::TryRegister()
{
    auto* controller = DayNightLightingController::Instance();
    if (!controller || _isRegistered) return;
    // Set before the call so that a nested attempt during Register returns early.
    _isRegistered = true;
    controller->Register(this);
}

void SwitchableLightBase::OnEnable()
{
    TryRegister();
    _instanceChanged = DayNightLightingController::InstanceChanged().SubscribeScoped([this](DayNightLightingController* controller) {
        if (controller) TryRegister();
    });
}

void SwitchableLightBase::OnDisable()
{
    // Unsubscribing first keeps a controller change from registering the light again while it is
    // being disabled.
    _instanceChanged.Reset();
    if (auto* controller = DayNightLightingController::Instance()) controller->Unregister(this);
    _isRegistered = false;
}

} // namespace DragRacing
