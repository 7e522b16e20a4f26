/*
 * Checks the layout groups and the size fitter by comparing the rectangles they produce with sums
 * worked out by hand. A test builds a group with children of known preferred sizes, calls
 * Canvas::ForceUpdateCanvases to run the layout, and reads the results through RectOf. Changing a
 * setting has to be followed by another forced update before the rectangles are read again. The y
 * axis points up, so the first row has the highest y.
 */
#include <gtest/gtest.h>

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UiFixture.h"

using namespace Engine;

namespace {
class UiLayout : public Testing::UiFixture {
protected:
    Rect RectOf(Component* c) { return c->GetGameObject()->GetComponent<RectTransform>()->WorldRect(); }
    // The 10 by 10 rectangle is only a starting size; a group that controls its children replaces
    // it with the preferred sizes set here.
    LayoutElement* Sized(GameObject* parent, const std::string& name, float w, float h, float flexibleWidth = -1)
    {
        auto* element = Make<LayoutElement>(name, parent, 0, 0, 10, 10);
        element->PreferredWidth = w;
        element->PreferredHeight = h;
        element->FlexibleWidth = flexibleWidth;
        return element;
    }
};
} // namespace

TEST_F(UiLayout, VerticalGroupStacksChildrenWithPaddingSpacingAndAlignment)
{
    auto* group = Make<VerticalLayoutGroup>("Column", nullptr, 100, 100, 300, 400);
    // The order is left, right, top, bottom: x runs from 100 + 10 to 400 - 20, and the top is 500
    // - 30 = 470.
    group->Padding = {10, 20, 30, 40};
    group->Spacing = 5;
    group->ChildForceExpandHeight = false;
    group->ChildForceExpandWidth = false;
    group->Alignment = ChildAlignment::UpperCenter;
    auto* a = Sized(group->GetGameObject(), "A", 100, 50);
    auto* b = Sized(group->GetGameObject(), "B", 200, 60);
    auto* hidden = Sized(group->GetGameObject(), "Hidden", 10, 500);
    // An inactive child takes neither room nor spacing. If it counted, its height of 500 would
    // show up in the preferred height below.
    hidden->GetGameObject()->SetActive(false);
    Canvas::ForceUpdateCanvases();

    // Inner area x 110..380, top at 470; centred across.
    EXPECT_EQ(RectOf(a), Rect(195, 420, 100, 50));
    EXPECT_EQ(RectOf(b), Rect(145, 355, 200, 60));

    // Axis 1 is the vertical one. The sum is top padding, A, spacing, B and bottom padding, 185 in
    // all.
    const LayoutSizes height = group->GetLayoutSizes(1);
    EXPECT_FLOAT_EQ(height.Preferred, 30 + 50 + 5 + 60 + 40);
}

TEST_F(UiLayout, HorizontalGroupSharesLeftoverRoomByFlexibility)
{
    auto* group = Make<HorizontalLayoutGroup>("Row", nullptr, 0, 0, 400, 50);
    group->ChildForceExpandWidth = false;
    auto* fixed = Sized(group->GetGameObject(), "Fixed", 100, 50);
    auto* one = Sized(group->GetGameObject(), "One", 50, 50, 1);
    auto* three = Sized(group->GetGameObject(), "Three", 50, 50, 3);
    Canvas::ForceUpdateCanvases();
    // 200 left over: a quarter and three quarters.
    EXPECT_EQ(RectOf(fixed), Rect(0, 0, 100, 50));
    // The preferred widths use 100 + 50 + 50 = 200 of the 400. One gets 50 + 200 / 4 = 100 and
    // Three gets 50 + 200 * 3 / 4 = 200.
    EXPECT_EQ(RectOf(one), Rect(100, 0, 100, 50));
    EXPECT_EQ(RectOf(three), Rect(200, 0, 200, 50));

    // Without child control each keeps its own width; force expand spreads them out.
    group->ChildControlWidth = false;
    group->ChildForceExpandWidth = true;
    // The first pass wrote its own widths into the children, so each is set to 40 by hand before
    // the group is told to leave widths alone.
    for (auto* c : {fixed, one, three}) c->GetGameObject()->GetComponent<RectTransform>()->SizeDelta.x = 40;
    Canvas::ForceUpdateCanvases();
    // Three equal slots of 400 / 3 hold the children, each at the left of its slot, so the third
    // starts at about 266.67.
    EXPECT_NEAR(RectOf(three).x, 2 * 400.0f / 3, 1e-3);
    EXPECT_FLOAT_EQ(RectOf(three).width, 40);
}

TEST_F(UiLayout, GridFillsRowsFromTheChosenCorner)
{
    auto* grid = Make<GridLayoutGroup>("Grid", nullptr, 0, 0, 330, 500);
    grid->CellSize = {100, 50};
    grid->Spacing = {10, 10};
    std::vector<Image*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(Make<Image>("Cell", grid->GetGameObject(), 0, 0, 1, 1));
    Canvas::ForceUpdateCanvases();
    // Three fit across: the fourth starts the second row.
    EXPECT_EQ(RectOf(cells[0]), Rect(0, 450, 100, 50));
    EXPECT_EQ(RectOf(cells[2]), Rect(220, 450, 100, 50));
    EXPECT_EQ(RectOf(cells[3]), Rect(0, 390, 100, 50));

    grid->StartCorner = GridLayoutGroup::Corner::UpperRight;
    grid->Constraint = GridLayoutGroup::ConstraintKind::FixedColumnCount;
    grid->ConstraintCount = 2;
    Canvas::ForceUpdateCanvases();
    // With two columns filled from the right, cell 0 takes the right column at x = 110. Cell 4 is
    // alone in the third row, again on the right, at y = 450 - 2 * 60 = 330.
    EXPECT_EQ(RectOf(cells[0]), Rect(110, 450, 100, 50));
    EXPECT_EQ(RectOf(cells[4]), Rect(110, 330, 100, 50));
    EXPECT_FLOAT_EQ(grid->GetLayoutSizes(1).Preferred, 3 * 60 - 10);
}

TEST_F(UiLayout, ContentSizeFitterGrowsAListToItsRows)
{
    auto* list = Make<VerticalLayoutGroup>("Content", nullptr, 0, 0, 200, 10);
    list->ChildForceExpandHeight = false;
    list->Spacing = 2;
    auto* fitter = list->GetGameObject()->AddComponent<ContentSizeFitter>();
    fitter->VerticalFit = ContentSizeFitter::FitMode::PreferredSize;
    for (int i = 0; i < 10; ++i) Sized(list->GetGameObject(), "Row", 10, 30);
    Canvas::ForceUpdateCanvases();
    // Ten rows and the nine gaps between them give 318, replacing the starting height of 10. The
    // width has no fit mode set and stays 200.
    EXPECT_EQ(RectOf(list).Size(), Vector2(200, 10 * 30 + 9 * 2));
}
