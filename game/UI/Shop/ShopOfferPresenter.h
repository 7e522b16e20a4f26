#pragma once

#include "framework/Architecture/MVP/PresenterOf.h"
#include "game/UI/Shop/IShopOfferPresenter.h"

namespace DragRacing::UI::Shop {

// The base of the shop's offer cards, over the card's view.
template <class TView>
class ShopOfferPresenter : public Korrin::Architecture::MVP::PresenterOf<TView>, public IShopOfferPresenter {};

} // namespace DragRacing::UI::Shop
