#pragma once

#include "engine/core/Ref.h"
#include "framework/RPG/RPGAttributesComponent.h"
#include "game/UI/Shop/CategorizedShopSectionPresenter.h"

namespace DragRacing::UI::Shop {

// The Cars section: one sub-tab per car class, opening on the class the campaign has reached.
class CarsShopSectionPresenter final : public CategorizedShopSectionPresenter<ICarsShopSectionView> {
public:
    static constexpr std::int32_t CounterCampaignD = 77;

    OfferList GetOffers() override;
    ShopSections GetDefaultCategory() override;
    std::vector<ShopSections> GetCategories() override;
    // Below 7 campaign wins: class D; then class C; from 14 on class D again.
    static ShopSections DefaultCategoryFor(float campaignCounter);

protected:
    void Initialize() override;

private:
    Engine::Ref<Korrin::RPG::RPGAttributesComponent> _attributes;
};

} // namespace DragRacing::UI::Shop
