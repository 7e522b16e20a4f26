/*
 * Looks up a property's row and reads its value at a level, either from a keyframed curve or by
 * interpolating between level columns.
 */
#include "framework/RPG/CurveTable.h"

#include <algorithm>

namespace Korrin::RPG {

namespace {
// A row shorter than its columns (content not yet validated) reads its last value.
float ValueAt(const std::vector<float>& values, std::size_t index)
{
    if (values.empty()) return 0.0f;
    return values[std::min(index, values.size() - 1)];
}
} // namespace

float CurveTableRow::Evaluate(const std::vector<int>& columns, int level) const
{
    if (UseCurve) return Curve.Evaluate(static_cast<float>(level));
    if (columns.empty()) return 0.0f;
    if (level <= columns.front()) return ValueAt(ColumnValues, 0);
    if (level >= columns.back()) return ValueAt(ColumnValues, columns.size() - 1);
    // The two checks above leave a level between the first and last column, so j ends between 1
    // and the last index and the span is above 0. With columns 1, 5, 10, values 10, 20, 40 and
    // level 7, j is 2, t is 2 / 5 = 0.4 and the result is 20 + 20 x 0.4 = 28.
    std::size_t j = 0;
    while (j < columns.size() && columns[j] <= level) ++j;
    const std::size_t i = j - 1;
    const float span = static_cast<float>(columns[j] - columns[i]);
    const float t = std::clamp(static_cast<float>(level - columns[i]) / span, 0.0f, 1.0f);
    const float from = ValueAt(ColumnValues, i);
    return from + (ValueAt(ColumnValues, j) - from) * t;
}

float CurveTable::Evaluate(const CurveTableProperty* property, int level) const
{
    // A table without columns gives 0 even for a row that uses a curve.
    if (Columns.empty() || Rows.empty()) return 0.0f;
    // Rows match by address, so another property object with the same name finds nothing.
    for (const CurveTableRow& row : Rows)
        if (row.Property.get() == property) return row.Evaluate(Columns, level);
    return 0.0f;
}

void CurveTable::OnValidate()
{
    for (CurveTableRow& row : Rows) {
        const float last = row.ColumnValues.empty() ? 0.0f : row.ColumnValues.back();
        // Only short rows change; values beyond the column count are kept.
        if (row.ColumnValues.size() < Columns.size()) row.ColumnValues.resize(Columns.size(), last);
    }
}

} // namespace Korrin::RPG
