#pragma once

#include "engine/core/Component.h"
#include "engine/core/ScopedSubscription.h"
#include "game/Torvik/ISwitchableLight.h"

namespace DragRacing {

// A scene light the lighting controller switches: registers with the enabled controller (or the
// next one enabled) while it is itself enabled.
class SwitchableLightBase : public Engine::Component, public ISwitchableLight {
public:
    bool IsRegistered() const { return _isRegistered; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void TryRegister();

    bool _isRegistered = false;
    Engine::ScopedSubscription _instanceChanged;
};

} // namespace DragRacing
