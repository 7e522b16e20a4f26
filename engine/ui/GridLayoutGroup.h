#pragma once

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutGroup.h"

namespace Engine {

// Children in cells of one size, filled row by row (or column by column) from a corner;
// the column or row count follows the width, or is fixed.
class GridLayoutGroup final : public LayoutGroup {
public:
    enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class StartAxisKind { Horizontal = 0, Vertical = 1 };
    enum class ConstraintKind { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    Corner StartCorner = Corner::UpperLeft;
    StartAxisKind StartAxis = StartAxisKind::Horizontal;
    Vector2 CellSize{100, 100};
    Vector2 Spacing;
    ConstraintKind Constraint = ConstraintKind::Flexible;
    int ConstraintCount = 2;

    void Arrange(Vector2 size) override;
    LayoutSizes GetLayoutSizes(int axis) const override;

protected:
    Component* CloneTo(GameObject& clone) const override;

private:
    int ChildCount() const;
    int FittingCells(int axis, float size) const;
};

} // namespace Engine
