/*
 * Splits a price display into two independent updates, the item to draw and whether the held
 * amount falls short.
 */
#pragma once

#include <memory>

#include "framework/Architecture/MVP/IView.h"
#include "framework/RPG/Item.h"

namespace DragRacing::UI::Shop {

class IPriceView : public virtual Korrin::Architecture::MVP::IView {
public:
    virtual void SetItem(std::shared_ptr<Korrin::RPG::Items::Item> item) = 0;
    virtual void SetMissingAmountState(bool missing) = 0;
};

} // namespace DragRacing::UI::Shop
