/*
 * Names the list view for shop offers, adding nothing to ListView.
 */
#pragma once

#include "framework/UI/ListView.h"
#include "game/Cars/CarShopOffer.h"

namespace DragRacing::UI::Shop {

class CarShopOfferListView : public Korrin::UI::ListView<Services::CarShopOffer> {};

} // namespace DragRacing::UI::Shop
