#pragma once

#include "engine/core/Component.h"
#include "engine/core/Curve.h"
#include "engine/core/Ref.h"
#include "engine/render/Light2D.h"
#include "engine/render/SpriteRenderer.h"

namespace DragRacing {

// The underglow breathes: its light's intensity swings between the two bounds along the alpha
// curve, with a little Perlin wobble. A light whose colour alpha is 0 is left alone.
class NeonUnderglowFlicker final : public Engine::Component {
public:
    // The curve value at time t (seconds) for the given phase, before the intensity bounds.
    float Level(double t) const;
    float PhaseOffset() const { return _phaseOffset; }

    // Set by the scene builder.
    Engine::Ref<Engine::Light2D> target; // this object's light when empty
    float minIntensity = 18;
    float maxIntensity = 22;
    float frequency = 0.8f; // cycles per second
    bool randomizePhase = true;
    bool useUnscaledTime = false;
    Engine::Curve alphaCurve = Engine::Curve::EaseInOut(0, 0, 1, 1);
    float wobbleAmount = 0.03f;
    float wobbleSpeed = 1.5f;
    // The glow sprite under the car, whose alpha follows the light (lights draw nothing here).
    Engine::Ref<Engine::SpriteRenderer> glow;

protected:
    void OnWake() override;
    void OnUpdate() override;

private:
    float _phaseOffset = 0;
};

} // namespace DragRacing
