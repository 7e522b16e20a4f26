#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace DragRacing::Cars {

class CarPackData;

// One selectable part or colour swatch; sprites are asset keys loaded on demand.
class CarDesignPartData {
public:
    bool ApplyColor = false;
    std::string Thumbnail;
    std::vector<std::string> Sprites;
    bool Unpackable = false;
    // The pack that unlocks this part; none: always available. The pack holds its parts, so
    // the part only points back.
    std::weak_ptr<CarPackData> Pack;
    bool IsColor = false;
    bool IsNeonColor = false;
    std::int32_t ColorPaletteID = 0;
};

} // namespace DragRacing::Cars
