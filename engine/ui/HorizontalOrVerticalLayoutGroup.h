#pragma once

#include "engine/ui/LayoutGroup.h"

namespace Engine {

// Children in a row or a column, Spacing apart. With child control a child gets its
// preferred size (and a share of the leftover room by its flexibility); without it keeps
// its own. Force expand makes every child flexible, so leftover room is shared out.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float Spacing = 0;
    bool ChildControlWidth = true;
    bool ChildControlHeight = true;
    bool ChildForceExpandWidth = true;
    bool ChildForceExpandHeight = true;
    bool ReverseArrangement = false;

    void Arrange(Vector2 size) override;
    LayoutSizes GetLayoutSizes(int axis) const override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : _vertical(vertical) {}
    void CopyHorizontalOrVerticalTo(HorizontalOrVerticalLayoutGroup& copy) const;

private:
    LayoutSizes ChildSizes(const RectTransform& child, int axis) const;
    void ArrangeAlong(int axis, float size);
    void ArrangeAcross(int axis, float size);

    bool _vertical;
};

} // namespace Engine
