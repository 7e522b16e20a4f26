#pragma once

#include <vector>

namespace DragRacing::Cars {

struct CarColor {
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const CarColor&) const = default;
};

class CarColorPalette {
public:
    std::vector<CarColor> Colors;

    // Opaque white and false for an index outside the list.
    bool TryGet(int index, CarColor& color) const
    {
        if (index >= 0 && index < static_cast<int>(Colors.size())) {
            color = Colors[static_cast<size_t>(index)];
            return true;
        }
        color = CarColor{};
        return false;
    }
};

} // namespace DragRacing::Cars
