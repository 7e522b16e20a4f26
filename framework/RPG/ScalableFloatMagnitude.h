#pragma once

#include <memory>

#include "framework/RPG/CurveTable.h"
#include "framework/RPG/CurveTableProperty.h"

namespace Korrin::RPG {

// A number that may grow with the level: Multiplier alone, or a curve-table row times it.
class ScalableFloatMagnitude final {
public:
    float Evaluate(int level) const;
    // The content editor's preview: the evaluation at Level into Output.
    void EvaluateTest() { Output = Evaluate(Level); }

    float Multiplier = 0;
    std::shared_ptr<CurveTable> Table;
    std::shared_ptr<CurveTableProperty> Property;
    int Level = 0;
    float Output = 0;
};

} // namespace Korrin::RPG
