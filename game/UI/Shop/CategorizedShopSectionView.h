/*
 * Hands the section's category model to the sub-tab row, if there is one, and combines the shared
 * looks with the interfaces of the concrete sections.
 */
#pragma once

#include "engine/core/Ref.h"
#include "game/UI/Shop/CarShopSectionView.h"
#include "game/UI/Shop/ShopSectionsListPresenter.h"

namespace DragRacing::UI::Shop {

// A section's look with its sub-tab row.
class CategorizedShopSectionView : public CarShopSectionView, public virtual ICategorizedShopSectionView {
public:
    void SetCategories(std::shared_ptr<Korrin::UI::ListDataModel<ShopSections>> categories) override
    {
        if (auto* list = _categoriesListPresenter.Get()) list->SetItems(std::move(categories));
    }
    // Nothing to do here: the list model given to SetCategories already carries the selected
    // category.
    void ShowCategory(ShopSections) override {}

    // Set by the scene builder.
    Engine::Ref<ShopSectionsListPresenter> _categoriesListPresenter;
};

class CarsShopSectionView final : public CategorizedShopSectionView, public ICarsShopSectionView {};
class SimpleShopSectionView final : public CarShopSectionView, public ISimpleShopSectionView {};

} // namespace DragRacing::UI::Shop
