#pragma once

#include <map>

#include "game/Cars/CarDesignLayers.h"
#include "game/Cars/CarPartDesign.h"

namespace DragRacing::Cars {

// The chosen part per layer; a layer without an entry has no chosen part. Copies are independent.
class CarPartDictionary : public std::map<CarDesignLayers, CarPartDesign> {
public:
    using std::map<CarDesignLayers, CarPartDesign>::map;
};

} // namespace DragRacing::Cars
