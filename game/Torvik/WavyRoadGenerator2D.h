#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "engine/render/SpriteShapeController.h"

namespace DragRacing {

// The road's edge: a gently waving line from layered Perlin noise, rebuilt into the sprite
// shape's spline whenever the road is enabled. Cars read its height and slope.
class WavyRoadGenerator2D final : public Engine::Component {
public:
    void Rebuild();
    float EvaluateNoiseY(float x) const;
    float GetYOffsetLocal(float localX) const;
    float GetYOffsetAtX(float worldX) const;
    float GetTangentAngleAtX(float worldX, float sampleDX) const;
    float WorldXToLocalX(float worldX) const;

    // Set by the scene builder.
    float length = 100;
    float samplesPerMeter = 2;
    float baselineY = 0;
    float amplitude = 1.5f;
    float frequency = 0.2f;
    int octaves = 3;
    float lacunarity = 2;
    float persistence = 0.5f;
    int seed = 0;
    Engine::Vector2 noiseOffset{0, 0};
    float tileLength = 0;

protected:
    void OnEnable() override { Rebuild(); }

private:
    Engine::SpriteShapeController* Shape() const;
};

} // namespace DragRacing
