#pragma once

#include <optional>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace Engine {

// The stand-in for a baked navigation mesh: one flat walkable area at a height, either the whole
// plane or a polygon on the x/z plane. No pathfinding: sampling finds the nearest walkable point.
// One per runtime (Runtime::Global); it starts as the whole plane at height 0.
class NavMesh final {
public:
    static NavMesh& Current();

    float Height = 0;
    // The polygon's corners on x/z (x, z) in order; empty means the whole plane.
    std::vector<Vector2> Polygon;

    bool Contains(Vector3 point) const;
    // The walkable point nearest to point, when it is within maxDistance of it.
    std::optional<Vector3> SamplePosition(Vector3 point, float maxDistance) const;
    // The walkable point nearest to point, whatever the distance.
    Vector3 ClosestPoint(Vector3 point) const;
};

} // namespace Engine
