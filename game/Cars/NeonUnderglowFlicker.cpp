/*
 * Turns time into a light intensity each frame: Level gives a curve value with some noise, and
 * OnUpdate maps it onto the intensity bounds and dims the glow sprite to match. The phase drawn in
 * OnWake shifts both the curve and the noise.
 */
#include "game/Cars/NeonUnderglowFlicker.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "engine/core/GameObject.h"
#include "engine/core/PerlinNoise.h"
#include "engine/core/Time.h"

namespace DragRacing {

void NeonUnderglowFlicker::OnWake()
{
    if (!target.Get()) target = Engine::Ref<Engine::Light2D>(GetGameObject()->GetComponent<Engine::Light2D>());
    // Cosmetic, so unseeded: each car breathes out of step with the others.
    static std::minstd_rand generator{std::random_device{}()};
    _phaseOffset = randomizePhase ? std::uniform_real_distribution<float>(0, 1)(generator) : 0.0f;
}

float NeonUnderglowFlicker::Level(double time) const
{
    // Only the fractional part reaches the curve, so it repeats: at 2 s with frequency 0.8 and
    // phase 0.25, t is 1.85 and the curve is read at 0.85.
    const double t = time * frequency + _phaseOffset;
    float c = alphaCurve.Evaluate(static_cast<float>(t - std::floor(t)));
    if (wobbleAmount > 0) {
        const float p = Engine::PerlinNoise::Sample(static_cast<float>(time * wobbleSpeed + 10.0 * _phaseOffset), 0.123f);
        // Centres the noise on zero: with an amount of 0.03, a sample of 1 adds 0.03 and a sample
        // of 0 takes 0.03 away. The clamp keeps the intensity within its bounds.
        c = std::clamp(c + wobbleAmount * 2 * (p - 0.5f), 0.0f, 1.0f);
    }
    return c;
}

void NeonUnderglowFlicker::OnUpdate()
{
    auto* light = target.Get();
    if (!light || light->Color.a == 0) return;
    const float c = Level(useUnscaledTime ? Engine::Time::UnscaledTime() : Engine::Time::GameTime());
    light->Intensity = minIntensity + (maxIntensity - minIntensity) * c;
    // With bounds of 18 and 22, a level of 0.5 gives intensity 20 and a sprite alpha of about
    // 0.91. The test on maxIntensity prevents a division by zero.
    if (auto* sprite = glow.Get(); sprite && maxIntensity > 0) sprite->Color.a = std::clamp(light->Intensity / maxIntensity, 0.0f, 1.0f);
}

} // namespace DragRacing
