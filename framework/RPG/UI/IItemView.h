/*
 * Splits an item's display into separate calls for definition, rarity and amount, so a changed
 * amount can be shown without resending the rest.
 */
#pragma once

#include <memory>
#include <string>

#include "framework/Architecture/MVP/IView.h"
#include "framework/RPG/ItemEntity.h"
#include "framework/RPG/ItemRarityEntity.h"

namespace Korrin::RPG::Items {

class IItemView : public virtual Architecture::MVP::IView {
public:
    virtual void SetItemEntity(const std::shared_ptr<ItemEntity>& itemEntity) = 0;
    virtual void SetRarity(const std::shared_ptr<ItemRarityEntity>& rarity) = 0; // may be none
    virtual void SetAmountFormat(const std::string& format) = 0;
    // A float, so fractional amounts are possible.
    virtual void SetAmount(float amount) = 0;
};

} // namespace Korrin::RPG::Items
