#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Vector3.h"
#include "engine/render/Spline.h"

namespace Engine {

// A filled shape under a spline edge, in the object's space: the road surface drawn as a strip
// from the edge down by fillDepth, with a band of edgeColor along the top. BakeMesh samples the
// spline (splineDetail points per segment) into the outline the draw list reads; BakeCollider
// keeps that outline as the shape's collision edge.
class SpriteShapeController final : public Component {
public:
    Engine::Spline& spline() { return _spline; }
    const Engine::Spline& spline() const { return _spline; }
    void BakeMesh();
    void BakeCollider() { _collider = _outline; }
    // The sampled edge, local, left to right.
    const std::vector<Vector3>& Outline() const { return _outline; }
    const std::vector<Vector3>& ColliderPoints() const { return _collider; }

    // Set by the scene builder.
    int splineDetail = 16;
    Engine::Color fillColor{0.22f, 0.22f, 0.25f, 1};
    Engine::Color edgeColor{0.95f, 0.85f, 0.3f, 1};
    float edgeWidth = 0.06f; // world units
    float fillDepth = 4;     // world units below the edge
    int SortingLayer = 0;
    int SortingOrder = 0;

private:
    Engine::Spline _spline;
    std::vector<Vector3> _outline;
    std::vector<Vector3> _collider;
};

} // namespace Engine
