#pragma once

#include "game/Cars/CarShopOffer.h"

namespace DragRacing::UI::Shop {

// Every shop card: shows one offer.
class IShopOfferPresenter {
public:
    virtual ~IShopOfferPresenter() = default;
    virtual void SetData(const Services::CarShopOffer& offer) = 0;
};

} // namespace DragRacing::UI::Shop
