/*
 * Answers point queries against a flat area, working on x/z, where a corner's y holds world z.
 * SamplePosition filters the result of ClosestPoint, which itself asks Contains first.
 */
#include "engine/core/NavMesh.h"

#include <cmath>

#include "engine/core/Runtime.h"

namespace Engine {

NavMesh& NavMesh::Current() { return Runtime::Current().Global<NavMesh>(); }

bool NavMesh::Contains(Vector3 point) const
{
    // No corners means the whole plane; one or two enclose nothing.
    if (Polygon.size() < 3) return Polygon.empty();
    bool inside = false;
    for (std::size_t i = 0, j = Polygon.size() - 1; i < Polygon.size(); j = i++) {
        const Vector2 a = Polygon[i], b = Polygon[j];
        // Even-odd rule: each edge crossed on the way towards +x flips the answer. An edge level
        // with the point fails the first test, so the division never meets zero.
        if ((a.y > point.z) != (b.y > point.z) && point.x < (b.x - a.x) * (point.z - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

Vector3 NavMesh::ClosestPoint(Vector3 point) const
{
    if (Polygon.empty() || Contains(point)) return {point.x, Height, point.z};
    Vector2 best = Polygon.front();
    float bestDistance = 1e30f;
    for (std::size_t i = 0; i < Polygon.size(); ++i) {
        const Vector2 a = Polygon[i], b = Polygon[(i + 1) % Polygon.size()];
        const Vector2 ab = b - a;
        const float lengthSquared = ab.x * ab.x + ab.y * ab.y;
        // Edge (0,0) to (4,0) with x/z point (5,2) gives 20/16 = 1.25, clamped to 1: the corner
        // (4,0).
        float t = lengthSquared > 0 ? ((point.x - a.x) * ab.x + (point.z - a.y) * ab.y) / lengthSquared : 0;
        t = t < 0 ? 0 : (t > 1 ? 1 : t);
        const Vector2 c = a + ab * t;
        const float distance = (c.x - point.x) * (c.x - point.x) + (c.y - point.z) * (c.y - point.z);
        if (distance < bestDistance) bestDistance = distance, best = c;
    }
    return {best.x, Height, best.y};
}

std::optional<Vector3> NavMesh::SamplePosition(Vector3 point, float maxDistance) const
{
    const Vector3 nearest = ClosestPoint(point);
    if (!(Vector3::Distance(nearest, point) <= maxDistance)) return std::nullopt;
    return nearest;
}

} // namespace Engine
