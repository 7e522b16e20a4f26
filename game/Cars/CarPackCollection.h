#pragma once

#include <memory>
#include <vector>

#include "game/Cars/CarPackData.h"

namespace DragRacing::Cars {

// Every pack of the game. GetInfoType only filters the two editor actions.
class CarPackCollection {
public:
    std::vector<std::shared_ptr<CarPackData>> Packs;
    CarPackGetInfoType GetInfoType = CarPackGetInfoType::None;

    // Editor actions: log the titles of the packs obtained the filter's way; set them to None.
    void Log() const;
    void SetToNone();
    void ValidatePartsInPacks() const {}
};

} // namespace DragRacing::Cars
