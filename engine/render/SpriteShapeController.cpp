/*
 * Samples the spline into the outline, which BakeCollider copies, so BakeMesh must run first.
 */
#include "engine/render/SpriteShapeController.h"

#include <algorithm>

namespace Engine {

void SpriteShapeController::BakeMesh()
{
    _outline.clear();
    const int count = _spline.GetPointCount();
    if (count == 0) return;
    const int detail = std::max(splineDetail, 2);
    // Stops short of t = 1, the next segment's start: 3 points at detail 16 give 31 samples.
    for (int segment = 0; segment + 1 < count; ++segment)
        for (int i = 0; i < detail - 1; ++i)
            _outline.push_back(_spline.Evaluate(segment, static_cast<float>(i) / static_cast<float>(detail - 1)));
    _outline.push_back(_spline.PointAt(count - 1).position);
}

} // namespace Engine
