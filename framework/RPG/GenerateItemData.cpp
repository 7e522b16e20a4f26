/*
 * Maps rolls supplied by the caller to a rarity and an amount, so the same roll gives the same
 * result.
 */
#include "framework/RPG/GenerateItemData.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Format.h"

namespace Korrin::RPG::Items {

std::string GenerateItemData::Title() const
{
    return Engine::Format("{0} {1}%", Comment, Chance * 100.0f);
}

std::shared_ptr<ItemRarityEntity> GenerateItemData::GetRarity(float roll) const
{
    // With thresholds 0.1 and 0.4, a roll of 0.25 takes the second entry and 0.5 gives null.
    for (const GenerateRarityChance& entry : Rarities)
        if (entry.Chance >= roll) return entry.Rarity;
    return nullptr;
}

float GenerateItemData::GetAmmount(float roll) const
{
    float amount = MinAmount + std::clamp(roll, 0.0f, 1.0f) * (MaxAmount - MinAmount);
    // For whole-number items from 1 to 4, a roll of 0.5 gives 2.5 and so 2; 4 needs a full roll of
    // 1.
    if (ItemEntity && ItemEntity->AmountAsWholeNumber) amount = std::floor(amount);
    return amount;
}

} // namespace Korrin::RPG::Items
