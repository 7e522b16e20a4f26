#pragma once

#include "framework/Architecture/MVP/View.h"

namespace DragRacing::UI::Shop {

// The base of the offer cards' views.
class ShopOfferView : public Korrin::Architecture::MVP::View {};

} // namespace DragRacing::UI::Shop
