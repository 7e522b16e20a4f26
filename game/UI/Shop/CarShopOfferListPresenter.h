/*
 * Names the list presenter for shop offers, adding nothing to ListPresenter itself.
 */
#pragma once

#include "framework/UI/ListPresenter.h"
#include "game/Cars/CarShopOffer.h"

namespace DragRacing::UI::Shop {

class CarShopOfferListPresenter : public Korrin::UI::ListPresenter<Services::CarShopOffer> {};

} // namespace DragRacing::UI::Shop
