/*
 * Computes a height from noise for any point along the road and samples it into a spline, from
 * which the mesh and collider are baked. The height queries evaluate the same function directly
 * and never read the spline, so they follow changed fields at once, while the drawn shape waits
 * for Rebuild.
 */
#include "game/Torvik/WavyRoadGenerator2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/PerlinNoise.h"
#include "engine/core/Transform.h"

namespace DragRacing {

using Engine::Mathf;

Engine::SpriteShapeController* WavyRoadGenerator2D::Shape() const
{
    return GetGameObject()->GetComponent<Engine::SpriteShapeController>();
}

float WavyRoadGenerator2D::EvaluateNoiseY(float x) const
{
    if (octaves <= 0) return 0;
    // Wraps x into one tile, so the heights repeat: with a tile of 10, 23 becomes 3 and -2 becomes
    // 8.
    if (tileLength > 0.001f) x = Mathf::Clamp(x - tileLength * std::floor(x / tileLength), 0.0f, tileLength);
    const float u = noiseOffset.x + x * std::max(frequency, 0.0001f) + seed * 0.1337f;
    float sum = 0, total = 0, f = 1, w = 1;
    for (int k = 0; k < octaves; ++k) {
        sum += w * (2 * Engine::PerlinNoise::Sample(u * f, noiseOffset.y * f) - 1);
        total += w;
        f *= lacunarity;
        w *= persistence;
    }
    // Dividing by the summed weights (1.75 for three octaves at persistence 0.5) keeps the height
    // within about the amplitude however many octaves are added.
    return (total > 0 ? sum / total : 0) * amplitude;
}

void WavyRoadGenerator2D::Rebuild()
{
    Engine::SpriteShapeController* shape = Shape();
    if (!shape) return;
    Engine::Spline& spline = shape->spline();
    // A length of 100 at 2 samples per metre gives 201 points; the minimum of two keeps n - 1
    // above zero below.
    const int n = std::max(2, Mathf::CeilToInt(length * samplesPerMeter) + 1);
    while (spline.GetPointCount() < n) spline.InsertPointAt(spline.GetPointCount(), {0, 0, 0});
    while (spline.GetPointCount() > n) spline.RemovePointAt(spline.GetPointCount() - 1);
    // At 2 samples per metre h is 0.125, so each tangent reaches 0.25 sideways, half the 0.5
    // between points.
    const float h = 0.25f / std::max(samplesPerMeter, 1.0f);
    for (int i = 0; i < n; ++i) {
        const float x = static_cast<float>(i) / static_cast<float>(n - 1) * length;
        spline.SetPosition(i, {x, baselineY + EvaluateNoiseY(x), 0});
        const float s = EvaluateNoiseY(Mathf::Clamp(x + h, 0.0f, length)) - EvaluateNoiseY(Mathf::Clamp(x - h, 0.0f, length));
        spline.SetTangentMode(i, Engine::ShapeTangentMode::Continuous);
        spline.SetLeftTangent(i, {-2 * h, -s, 0});
        spline.SetRightTangent(i, {2 * h, s, 0});
        spline.SetCorner(i, false);
    }
    shape->splineDetail = Mathf::Clamp(Mathf::RoundToInt(samplesPerMeter * 2), 2, 64);
    shape->BakeMesh();
    shape->BakeCollider();
}

float WavyRoadGenerator2D::WorldXToLocalX(float worldX) const
{
    return Mathf::Clamp(Transform().InverseTransformPoint({worldX, 0.0f, 0}).x, 0.0f, length);
}

float WavyRoadGenerator2D::GetYOffsetLocal(float localX) const
{
    return baselineY + EvaluateNoiseY(Mathf::Clamp(localX, 0.0f, length));
}

float WavyRoadGenerator2D::GetYOffsetAtX(float worldX) const
{
    const float local = WorldXToLocalX(worldX);
    return Transform().TransformPoint({local, GetYOffsetLocal(local), 0}).y;
}

float WavyRoadGenerator2D::GetTangentAngleAtX(float worldX, float sampleDX) const
{
    const float a = WorldXToLocalX(worldX);
    // Clamping both ends keeps the samples on the road, so at its edges the slope is measured over
    // a shorter span.
    const float lo = Mathf::Clamp(a - sampleDX, 0.0f, length), hi = Mathf::Clamp(a + sampleDX, 0.0f, length);
    const Engine::Vector3 p = Transform().TransformPoint({lo, GetYOffsetLocal(lo), 0});
    const Engine::Vector3 q = Transform().TransformPoint({hi, GetYOffsetLocal(hi), 0});
    return std::atan2(q.y - p.y, q.x - p.x) * Mathf::Rad2Deg;
}

} // namespace DragRacing
