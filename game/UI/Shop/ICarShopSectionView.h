#pragma once

#include <memory>

#include "framework/Architecture/MVP/IView.h"
#include "framework/UI/ListDataModel.h"
#include "game/Cars/CarShopOffer.h"
#include "game/Cars/ShopSections.h"

namespace DragRacing::UI::Shop {

// The view of every shop section: the list of offer cards.
class ICarShopSectionView : public virtual Korrin::Architecture::MVP::IView {
public:
    virtual void SetOffers(std::shared_ptr<Korrin::UI::ListDataModel<Services::CarShopOffer>> offers) = 0;
};

// A section with a row of sub-tabs.
class ICategorizedShopSectionView : public virtual ICarShopSectionView {
public:
    virtual void SetCategories(std::shared_ptr<Korrin::UI::ListDataModel<ShopSections>> categories) = 0;
    virtual void ShowCategory(ShopSections category) = 0;
};

class IBestShopSectionView : public virtual ICategorizedShopSectionView {};
class ICarsShopSectionView : public virtual ICategorizedShopSectionView {};
class ISimpleShopSectionView : public virtual ICarShopSectionView {};

} // namespace DragRacing::UI::Shop
