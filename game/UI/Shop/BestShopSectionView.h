/*
 * Sets up the shop grid for the chosen category: column count, cell size and spacing change
 * together, so nothing carries over from the category shown before.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/GridLayoutGroup.h"
#include "game/UI/Shop/CategorizedShopSectionView.h"

namespace DragRacing::UI::Shop {

// The Best section's look: currency offers in three columns, featured offers in two.
class BestShopSectionView final : public CategorizedShopSectionView, public IBestShopSectionView {
public:
    void ShowCategory(ShopSections category) override
    {
        auto* grid = _content.Get();
        if (!grid) return;
        if (category == ShopSections::Currencies) {
            // Both layouts fill the same width: three cells of 500 with two gaps of 25 make 1550,
            // as do two cells of 750 with one gap of 50. A category other than these two leaves
            // the grid as it was.
            Arrange(*grid, 3, {500, 550}, {25, 25});
        } else if (category == ShopSections::Featured) {
            Arrange(*grid, 2, {750, 400}, {50, 50});
        }
    }

    // Set by the scene builder.
    Engine::Ref<Engine::GridLayoutGroup> _content;

private:
    static void Arrange(Engine::GridLayoutGroup& grid, int columns, Engine::Vector2 cell, Engine::Vector2 spacing)
    {
        grid.Constraint = Engine::GridLayoutGroup::ConstraintKind::FixedColumnCount;
        grid.ConstraintCount = columns;
        grid.CellSize = cell;
        grid.Spacing = spacing;
    }
};

} // namespace DragRacing::UI::Shop
