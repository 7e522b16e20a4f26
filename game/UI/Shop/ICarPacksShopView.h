/*
 * Lets a presenter give a car pack screen one car's offer and, separately, a shared list model of
 * its expansion offers.
 */
#pragma once

#include <memory>

#include "framework/Architecture/MVP/IView.h"
#include "framework/UI/ListDataModel.h"
#include "game/Cars/CarShopOffer.h"

namespace DragRacing::UI::Shop {

class ICarPacksShopView : public virtual Korrin::Architecture::MVP::IView {
public:
    virtual void SetCarOffer(const Services::CarShopOffer& offer) = 0;
    virtual void SetExpansionOffers(std::shared_ptr<Korrin::UI::ListDataModel<Services::CarShopOffer>> offers) = 0;
};

} // namespace DragRacing::UI::Shop
