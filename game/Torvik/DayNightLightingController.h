#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/render/Light2D.h"
#include "game/Torvik/DayNightSunProfileAsset.h"
#include "game/Torvik/ISwitchableLight.h"

namespace DragRacing {

// Lights the track once, when enabled: the global light takes the sun of the hour (noon, or with
// the day-cycle setting on the local clock's noon or midnight), and at night the registered
// switchable lights come on.
class DayNightLightingController final : public Engine::Component {
public:
    void ApplyLighting(float hour24);
    void Register(ISwitchableLight* light);
    void Unregister(ISwitchableLight* light);
    // Noon from 07:00 to 19:59 on the local clock, midnight otherwise.
    int GetCurrentHour() const;
    bool IsNight() const { return _isNight; }

    // The enabled controller, or none, and its change (kept in the engine runtime).
    static DayNightLightingController* Instance();
    static Engine::Event<DayNightLightingController*>& InstanceChanged();

    // Set by the scene builder.
    Engine::Ref<Engine::Light2D> _globalLight;
    std::shared_ptr<DayNightSunProfileAsset> _sunProfile;
    float _defaultHour = 12;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static void SetInstance(DayNightLightingController* controller);

    std::vector<ISwitchableLight*> _switchableLights;
    bool _isNight = false;
};

} // namespace DragRacing
