#pragma once

#include "engine/core/Vector2.h"

namespace Engine {

class Camera;

// A component beside a raycast target that decides, per screen point, whether the target takes
// a pointer there; where it says no, the pointer reaches whatever lies under the target.
class IRaycastFilter {
public:
    virtual ~IRaycastFilter() = default;
    // eventCamera is none for an overlay canvas.
    virtual bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const = 0;
};

} // namespace Engine
