#pragma once

#include <cstdint>

namespace DragRacing {

// One entry of the customisation screen's window tints (0, 1, 2).
class WindowTransparency {
public:
    std::int32_t ID = 0;

    bool operator==(const WindowTransparency&) const = default;
};

} // namespace DragRacing
