#pragma once

#include <cstdint>
#include <functional>

namespace DragRacing::Cars {

// The chosen part (index in the layer's part list) and colour (index in the palette).
struct CarPartDesign {
    std::int32_t ID = 0;
    std::int32_t ColorID = 0;

    bool operator==(const CarPartDesign&) const = default;
};

} // namespace DragRacing::Cars

template <>
struct std::hash<DragRacing::Cars::CarPartDesign> {
    size_t operator()(const DragRacing::Cars::CarPartDesign& p) const noexcept
    {
        return std::hash<std::int64_t>()((static_cast<std::int64_t>(p.ID) << 32) ^ static_cast<std::uint32_t>(p.ColorID));
    }
};
