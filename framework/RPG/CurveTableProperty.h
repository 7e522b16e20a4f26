#pragma once

#include <string>

namespace Korrin::RPG {

// A named row key of curve tables ("Damage", "Duration"); rows match by this object.
class CurveTableProperty final {
public:
    std::string PropertyName;
    std::string PropertyDescription;
};

} // namespace Korrin::RPG
