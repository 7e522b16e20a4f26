/*
 * Samples the sun's intensity by hour and its colour by the fraction of the day. Both evaluators
 * clamp the hour to 0..24 and do not wrap it, so 25 reads as 24.
 */
#include "game/Torvik/DayNightSunProfileAsset.h"

#include <algorithm>

#include "engine/core/Mathf.h"

namespace DragRacing {

Engine::Curve DayNightSunProfileAsset::CreateDefaultIntensityCurve()
{
    // Zero tangents at every key: the sun eases between them.
    return Engine::Curve({{0, 0.15f}, {6, 0.25f}, {8, 0.9f}, {12, 1.0f}, {18, 0.7f}, {20, 0.25f}, {24, 0.15f}});
}

Engine::Gradient DayNightSunProfileAsset::CreateDefaultColorGradient()
{
    // Times are fractions of the day: 0.3 is 07:12 and 0.75 is 18:00. The first and last colours
    // match, so midnight shows no jump.
    return Engine::Gradient({{Engine::Color(0.55f, 0.65f, 0.9f), 0}, {Engine::Color(0.85f, 0.75f, 0.55f), 0.3f},
                             {Engine::Color(1, 1, 1), 0.5f}, {Engine::Color(1, 0.6f, 0.4f), 0.75f}, {Engine::Color(0.55f, 0.65f, 0.9f), 1}},
                            {{1, 0}, {1, 1}});
}

float DayNightSunProfileAsset::EvaluateIntensity(float hour24) const
{
    // A curve that dips below zero yields no negative light.
    return std::max(0.0f, _sunIntensityByHour.Evaluate(Engine::Mathf::Clamp(hour24, 0.0f, 24.0f)));
}

Engine::Color DayNightSunProfileAsset::EvaluateColor(float hour24) const
{
    return _sunColorByTime.Evaluate(Engine::Mathf::Clamp(hour24, 0.0f, 24.0f) / 24.0f);
}

} // namespace DragRacing
