#pragma once

#include "engine/core/Color.h"
#include "engine/core/Curve.h"
#include "engine/core/Gradient.h"

namespace DragRacing {

// The sun over a day: intensity by hour (0..24) and colour by the day's fraction, and below
// which global intensity the scene counts as night. A new asset holds the default day.
class DayNightSunProfileAsset {
public:
    DayNightSunProfileAsset() : _sunIntensityByHour(CreateDefaultIntensityCurve()), _sunColorByTime(CreateDefaultColorGradient()) {}

    float EvaluateIntensity(float hour24) const;
    Engine::Color EvaluateColor(float hour24) const;
    bool IsNight(float globalIntensity) const { return globalIntensity < _nightThreshold; }
    float NightThreshold() const { return _nightThreshold; }

    static Engine::Curve CreateDefaultIntensityCurve();
    static Engine::Gradient CreateDefaultColorGradient();

    Engine::Curve _sunIntensityByHour;
    Engine::Gradient _sunColorByTime;
    float _nightThreshold = 0.25f;
};

} // namespace DragRacing
