#pragma once

#include <vector>

#include "engine/core/Vector3.h"

namespace Engine {

enum class ShapeTangentMode { Linear = 0, Continuous = 1, Broken = 2 };

// The edge of a sprite shape: points with Bezier tangents (offsets from their point).
class Spline final {
public:
    struct Point {
        Vector3 position;
        Vector3 leftTangent;
        Vector3 rightTangent;
        ShapeTangentMode mode = ShapeTangentMode::Linear;
        bool corner = false;
    };

    int GetPointCount() const { return static_cast<int>(_points.size()); }
    void InsertPointAt(int index, Vector3 position);
    void RemovePointAt(int index);
    void Clear() { _points.clear(); }
    const Point& PointAt(int index) const { return _points[static_cast<size_t>(index)]; }
    void SetPosition(int index, Vector3 position) { _points[static_cast<size_t>(index)].position = position; }
    void SetTangentMode(int index, ShapeTangentMode mode) { _points[static_cast<size_t>(index)].mode = mode; }
    void SetLeftTangent(int index, Vector3 tangent) { _points[static_cast<size_t>(index)].leftTangent = tangent; }
    void SetRightTangent(int index, Vector3 tangent) { _points[static_cast<size_t>(index)].rightTangent = tangent; }
    void SetCorner(int index, bool corner) { _points[static_cast<size_t>(index)].corner = corner; }
    // The point at t (0..1) of the segment from point segment to the next: a cubic Bezier through
    // the tangents, or a straight line where both ends are linear.
    Vector3 Evaluate(int segment, float t) const;

private:
    std::vector<Point> _points;
};

} // namespace Engine
