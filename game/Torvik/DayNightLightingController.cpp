/*
 * Applies the sun profile to a global light and tells registered lights whether it is night.
 * OnEnable publishes this controller as the current instance, picks the hour and calls
 * ApplyLighting; OnDisable withdraws it and empties the list. A light gets the present state when
 * it registers and after that hears only of changes.
 */
#include "game/Torvik/DayNightLightingController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "framework/Core/Scene.h"
#include "game/Settings/ZorvaneSettings.h"

namespace DragRacing {

namespace {
struct Current {
    Engine::Ref<DayNightLightingController> instance;
    Engine::Event<DayNightLightingController*> changed;
};
Current& Holder() { return Engine::Runtime::Current().Global<Current>(); }
} // namespace

DayNightLightingController* DayNightLightingController::Instance() { return Holder().instance.Get(); }

Engine::Event<DayNightLightingController*>& DayNightLightingController::InstanceChanged() { return Holder().changed; }

void DayNightLightingController::SetInstance(DayNightLightingController* controller)
{
    // Stored before the event is raised, so a handler that asks Instance gets the new controller.
    Holder().instance = Engine::Ref<DayNightLightingController>(controller);
    Holder().changed.Raise(controller);
}

int DayNightLightingController::GetCurrentHour() const
{
    const int hour = Engine::Time::Now().Hour();
    if (hour < 7) return 0;
    if (hour < 20) return 12;
    return 0;
}

void DayNightLightingController::OnEnable()
{
    // Published before the lighting is applied: a light that registers from the event first gets
    // the old _isNight, and ApplyLighting switches it if that changes.
    SetInstance(this);
    float hour = _defaultHour;
    auto settings = Korrin::Architecture::AppServiceLocator::Instance().Get<Settings::ZorvaneSettings>(
        Korrin::Architecture::ServiceLocatorScope::Application);
    if (Korrin::Core::Scene::IsCreated() && settings && settings->DayCycle()) hour = static_cast<float>(GetCurrentHour());
    ApplyLighting(hour);
}

void DayNightLightingController::OnDisable()
{
    // If another controller has taken over in the meantime, its entry stays.
    if (Instance() == this) SetInstance(nullptr);
    // Lights have to register again after this controller is enabled again.
    _switchableLights.clear();
}

void DayNightLightingController::ApplyLighting(float hour24)
{
    Engine::Light2D* light = _globalLight.Get();
    if (!light || !_sunProfile) return;
    // Wraps any finite hour into one day, since the profile clamps instead: 25 becomes 1 and -1
    // becomes 23.
    const float wrapped = hour24 - 24 * std::floor(hour24 / 24);
    const float intensity = _sunProfile->EvaluateIntensity(wrapped);
    light->Color = _sunProfile->EvaluateColor(wrapped);
    light->Intensity = intensity;
    // Night follows from the intensity, not the hour: with the default profile midnight gives
    // 0.15, below the threshold of 0.25, and noon gives 1.
    const bool night = _sunProfile->IsNight(intensity);
    if (night == _isNight) return;
    _isNight = night;
    const auto lights = _switchableLights; // a light may unregister while switched
    for (ISwitchableLight* each : lights)
        if (each) each->SetOn(_isNight);
}

void DayNightLightingController::Register(ISwitchableLight* light)
{
    if (!light || std::find(_switchableLights.begin(), _switchableLights.end(), light) != _switchableLights.end()) return;
    // The list holds plain pointers without owning them, so a light must unregister before it is
    // destroyed.
    _switchableLights.push_back(light);
    light->SetOn(_isNight);
}

void DayNightLightingController::Unregister(ISwitchableLight* light)
{
    _switchableLights.erase(std::remove(_switchableLights.begin(), _switchableLights.end(), light), _switchableLights.end());
}

} // namespace DragRacing
