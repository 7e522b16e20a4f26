/*
 * Places children in a grid of equal cells and reports the room that grid needs. Both jobs count
 * only the children that take part in layout, and take the column and row counts from the
 * constraint or from how many cells fit. GetLayoutSizes answers for one axis at a time, while
 * Arrange settles both counts, aligns the block of used cells and then positions each child.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {
float At(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }
// Rounds up, so a part-filled row still counts: 7 children in rows of 3 need (7 + 2) / 3 = 3 rows.
int CeilDiv(int a, int b) { return b > 0 ? (a + b - 1) / b : a; }
} // namespace

int GridLayoutGroup::ChildCount() const
{
    int n = 0;
    for (const GameObject* child : GetGameObject()->Children())
        if (LayoutRebuilder::LayoutChild(*child)) ++n;
    return n;
}

int GridLayoutGroup::FittingCells(int axis, float size) const
{
    const float step = At(CellSize, axis) + At(Spacing, axis);
    if (step <= 0) return INT_MAX;
    // The last cell has no spacing after it, so one spacing is added to the room before dividing:
    // 320 wide with cells of 100 and spacing 10 gives 330 / 110 = 3. The 0.001 keeps rounding
    // errors from losing a cell that fits exactly.
    return std::max(1, static_cast<int>(std::floor((size - PaddingTotal(axis) + At(Spacing, axis) + 0.001f) / step)));
}

LayoutSizes GridLayoutGroup::GetLayoutSizes(int axis) const
{
    const int n = ChildCount();
    const int count = std::max(1, ConstraintCount);
    int minCells = 1;
    int preferredCells = 1;
    if (axis == 0) {
        if (Constraint == ConstraintKind::FixedColumnCount) {
            minCells = preferredCells = count;
        } else if (Constraint == ConstraintKind::FixedRowCount) {
            minCells = preferredCells = CeilDiv(n, count);
        } else {
            // Prefers a roughly square grid: 7 children give a root of about 2.65, so 3 columns.
            // The minimum stays at 1.
            preferredCells = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
        }
    } else {
        if (Constraint == ConstraintKind::FixedColumnCount) {
            minCells = CeilDiv(n, count);
        } else if (Constraint == ConstraintKind::FixedRowCount) {
            minCells = count;
        } else {
            // The row count follows from the object's current width, so the width must be settled
            // before the vertical sizes are asked for.
            const float width = RectTransform::FrameOf(*GetGameObject()).Local.width;
            minCells = CeilDiv(n, FittingCells(0, width));
        }
        preferredCells = minCells;
    }
    const float step = At(CellSize, axis) + At(Spacing, axis);
    LayoutSizes sizes;
    // Each step includes a spacing, and the one after the last cell is taken off: 3 cells of 100
    // with spacing 10 need 330 - 10 = 320, plus padding.
    sizes.Min = PaddingTotal(axis) + step * static_cast<float>(minCells) - At(Spacing, axis);
    sizes.Preferred = PaddingTotal(axis) + step * static_cast<float>(preferredCells) - At(Spacing, axis);
    return sizes;
}

void GridLayoutGroup::Arrange(Vector2 size)
{
    const int n = ChildCount();
    // Beyond the early exit, this keeps the upper bounds of the clamps below at 1 or more, as
    // std::clamp requires.
    if (n == 0) return;
    const int count = std::max(1, ConstraintCount);
    int cellsX = 1, cellsY = 1;
    if (Constraint == ConstraintKind::FixedColumnCount) {
        cellsX = count;
        cellsY = CeilDiv(n, cellsX);
    } else if (Constraint == ConstraintKind::FixedRowCount) {
        cellsY = count;
        cellsX = CeilDiv(n, cellsY);
    } else {
        cellsX = FittingCells(0, size.x);
        cellsY = FittingCells(1, size.y);
    }
    // Relies on the numbering of Corner: the remainder by 2 means right, the half means lower.
    // LowerRight is 3, which gives 1 and 1.
    const int cornerX = static_cast<int>(StartCorner) % 2;
    const int cornerY = static_cast<int>(StartCorner) / 2;
    int perMainAxis, actualX, actualY;
    if (StartAxis == StartAxisKind::Horizontal) {
        perMainAxis = cellsX;
        // Only cells in use count towards the block that is aligned: 2 children in a row with room
        // for 5 are centred as 2 cells.
        actualX = std::clamp(cellsX, 1, n);
        actualY = std::clamp(cellsY, 1, CeilDiv(n, perMainAxis));
    } else {
        perMainAxis = cellsY;
        actualY = std::clamp(cellsY, 1, n);
        actualX = std::clamp(cellsX, 1, CeilDiv(n, perMainAxis));
    }
    const Vector2 required(static_cast<float>(actualX) * CellSize.x + static_cast<float>(actualX - 1) * Spacing.x,
                           static_cast<float>(actualY) * CellSize.y + static_cast<float>(actualY - 1) * Spacing.y);
    const Vector2 start(StartOffset(0, required.x, size.x), StartOffset(1, required.y, size.y));
    int i = 0;
    for (GameObject* object : GetGameObject()->Children()) {
        RectTransform* child = LayoutRebuilder::LayoutChild(*object);
        if (!child) continue;
        // With 3 cells per row, child 3 lands at x 0, y 1; starting from a right corner with 3
        // columns in use mirrors x to 2.
        int x = StartAxis == StartAxisKind::Horizontal ? i % perMainAxis : i / perMainAxis;
        int y = StartAxis == StartAxisKind::Horizontal ? i / perMainAxis : i % perMainAxis;
        if (cornerX == 1) x = actualX - 1 - x;
        if (cornerY == 1) y = actualY - 1 - y;
        SetChildAlongAxis(*child, 0, start.x + (CellSize.x + Spacing.x) * static_cast<float>(x), CellSize.x);
        SetChildAlongAxis(*child, 1, start.y + (CellSize.y + Spacing.y) * static_cast<float>(y), CellSize.y);
        // Advances only for children in the layout, so skipped ones leave no empty cell.
        ++i;
    }
}

Component* GridLayoutGroup::CloneTo(GameObject& clone) const
{
    auto* copy = clone.AddComponent<GridLayoutGroup>();
    CopyLayoutGroupTo(*copy);
    copy->StartCorner = StartCorner;
    copy->StartAxis = StartAxis;
    copy->CellSize = CellSize;
    copy->Spacing = Spacing;
    copy->Constraint = Constraint;
    copy->ConstraintCount = ConstraintCount;
    return copy;
}

} // namespace Engine
