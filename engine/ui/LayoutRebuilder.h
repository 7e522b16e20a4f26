#pragma once

#include "engine/core/Vector2.h"
#include "engine/ui/ILayoutElement.h"

namespace Engine {

class GameObject;
class RectTransform;

// The layout pass: top down from a canvas, each content size fitter sizes its object, then
// each layout group places its children, then their subtrees follow.
class LayoutRebuilder final {
public:
    static void Rebuild(GameObject& root);
    // What the object asks for along the axis: the largest of its layout elements (groups,
    // text, images), overridden by a LayoutElement.
    static LayoutSizes GetSizes(const GameObject& object, int axis);
    // Whether a child takes part in its parent's layout (active, has a RectTransform, not ignored).
    static RectTransform* LayoutChild(const GameObject& child);
};

} // namespace Engine
