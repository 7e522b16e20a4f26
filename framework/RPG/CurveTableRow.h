#pragma once

#include <memory>
#include <vector>

#include "engine/core/Curve.h"
#include "framework/RPG/CurveTableProperty.h"

namespace Korrin::RPG {

// One property of a curve table: a value per column level, or a keyframed curve over levels.
struct CurveTableRow {
    std::shared_ptr<CurveTableProperty> Property;
    bool UseCurve = false;
    std::vector<float> ColumnValues;
    Engine::Curve Curve;

    // Linear between the two columns around the level, held at the first and last column.
    float Evaluate(const std::vector<int>& columns, int level) const;
};

} // namespace Korrin::RPG
