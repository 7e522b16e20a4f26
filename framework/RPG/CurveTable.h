#pragma once

#include <vector>

#include "framework/RPG/CurveTableRow.h"

namespace Korrin::RPG {

// Level-dependent numbers of a designer: one row per property, one column per level.
class CurveTable final {
public:
    // 0 without columns or rows, or when no row has the property; else the first matching row.
    float Evaluate(const CurveTableProperty* property, int level) const;
    // The last column's level (0 without columns).
    int MaxLevel() const { return Columns.empty() ? 0 : Columns.back(); }
    // Pads every short row up to the column count with its last value (0 for an empty row).
    void OnValidate();

    std::vector<int> Columns; // ascending levels
    std::vector<CurveTableRow> Rows;
};

} // namespace Korrin::RPG
