/*
 * Contract for a card that shows one car pack, the only thing its presenter passes on.
 */
#pragma once

#include <memory>

#include "framework/Architecture/MVP/IView.h"
#include "game/Cars/CarPackData.h"

namespace DragRacing::UI::Shop {

class IPackShopOfferView : public virtual Korrin::Architecture::MVP::IView {
public:
    // None hides the card.
    virtual void SetPack(const std::shared_ptr<Cars::CarPackData>& pack) = 0;
};

} // namespace DragRacing::UI::Shop
