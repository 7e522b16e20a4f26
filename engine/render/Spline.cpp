/*
 * Edits a spline's points and samples the curve between neighbours, coping with indices outside
 * the list.
 */
#include "engine/render/Spline.h"

#include <algorithm>

namespace Engine {

void Spline::InsertPointAt(int index, Vector3 position)
{
    // Clamping to the count, not the count minus one, lets an index past the end append.
    index = std::clamp(index, 0, GetPointCount());
    Point point;
    point.position = position;
    _points.insert(_points.begin() + index, point);
}

void Spline::RemovePointAt(int index)
{
    if (index >= 0 && index < GetPointCount()) _points.erase(_points.begin() + index);
}

Vector3 Spline::Evaluate(int segment, float t) const
{
    if (_points.empty()) return {};
    segment = std::clamp(segment, 0, GetPointCount() - 1);
    const Point& a = _points[static_cast<size_t>(segment)];
    // The last point starts no segment, so it gives its own position whatever t is.
    if (segment + 1 >= GetPointCount()) return a.position;
    const Point& b = _points[static_cast<size_t>(segment + 1)];
    t = std::clamp(t, 0.0f, 1.0f);
    if (a.mode == ShapeTangentMode::Linear && b.mode == ShapeTangentMode::Linear)
        return a.position + (b.position - a.position) * t;
    // Tangents are offsets, so adding them gives the control points; at t = 0.5 the four weights
    // are 1/8, 3/8, 3/8 and 1/8.
    const Vector3 p1 = a.position + a.rightTangent, p2 = b.position + b.leftTangent;
    const float u = 1 - t;
    return a.position * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + b.position * (t * t * t);
}

} // namespace Engine
