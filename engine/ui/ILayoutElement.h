#pragma once

namespace Engine {

// How much room an element wants along one axis (0 horizontal, 1 vertical), in canvas units.
struct LayoutSizes {
    float Min = 0;
    float Preferred = 0;
    float Flexible = 0;  // share of the leftover room
};

// Something whose size a layout group or a content size fitter can ask for: text, images,
// layout groups.
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual LayoutSizes GetLayoutSizes(int axis) const = 0;
};

} // namespace Engine
