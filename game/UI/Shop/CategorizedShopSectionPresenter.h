/*
 * Keeps a section's sub-tabs and its offers in step. A derived class supplies the categories and
 * the default one; selecting an entry in the list model comes back as a ShowCategory call, which
 * stores the category, tells the view and refreshes the offers. The model is replaced on each
 * rebuild, so a pointer taken from it earlier goes stale.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/core/ScopedSubscription.h"
#include "game/UI/Shop/CarShopSectionPresenter.h"

namespace DragRacing::UI::Shop {

// A shop section with sub-tabs. Every showing of the section rebuilds the offers, then the
// sub-tabs, which returns it to its default sub-tab.
template <class TView>
class CategorizedShopSectionPresenter : public CarShopSectionPresenter<TView> {
    using Base = CarShopSectionPresenter<TView>;

public:
    using CategoryModel = Korrin::UI::ListDataModel<ShopSections>;

    virtual ShopSections GetDefaultCategory() = 0;
    virtual std::vector<ShopSections> GetCategories() = 0;
    virtual void CategoryChanged() { this->UpdateOffers(); }

    void ShowCategory(ShopSections category)
    {
        // Stored before CategoryChanged runs, so that offers rebuilt there can depend on the new
        // category.
        CurrentCategory = category;
        if (auto* view = this->View()) view->ShowCategory(category);
        CategoryChanged();
    }
    void UpdateCategories()
    {
        // The old model's subscription goes first, so nothing it raises can change the category
        // during the rebuild.
        _categorySelected.Reset();
        auto categories = GetCategories();
        ShowCategory(GetDefaultCategory());
        // The new model starts with CurrentCategory selected, and the handler is attached
        // afterwards, so the default is shown by the call above and not a second time by the
        // selection event.
        _categoriesDataModel = std::make_shared<CategoryModel>(std::move(categories), std::vector<ShopSections>{CurrentCategory});
        _categorySelected = _categoriesDataModel->OnItemSelectedStateChanged.SubscribeScoped(
            [this](std::int32_t, ShopSections category, bool selected) {
                if (selected) ShowCategory(category);
            });
        if (auto* view = this->View()) view->SetCategories(_categoriesDataModel);
    }
    const std::shared_ptr<CategoryModel>& CategoriesDataModel() const { return _categoriesDataModel; }

    ShopSections CurrentCategory = ShopSections::None;

protected:
    void Initialize() override
    {
        Base::Initialize();
        if (auto* view = this->View())
            _viewState = view->OnStateChanged().SubscribeScoped([this](Korrin::Architecture::MVP::ShowState state) {
                if (state == Korrin::Architecture::MVP::ShowState::Showed) UpdateCategories();
            });
        // Also run directly, so the sub-tabs exist even if the view was showing before the
        // subscription was made.
        UpdateCategories();
    }
    void Deinitialize() override
    {
        Base::Deinitialize();
        _viewState.Reset();
        _categorySelected.Reset();
    }

private:
    std::shared_ptr<CategoryModel> _categoriesDataModel;
    Engine::ScopedSubscription _viewState;
    Engine::ScopedSubscription _categorySelected;
};

} // namespace DragRacing::UI::Shop
