#pragma once

#include "framework/RPG/IItemFactory.h"

namespace Korrin::RPG::Items {

// Answers at once, inside the call. An amount of 0 or less makes no item.
class ItemFactory final : public IItemFactory {
public:
    void CreateItem(const GenerateItemData& data, ItemCallback callback, std::optional<std::int32_t> seed = std::nullopt) override;
    void CreateItem(const ItemFactoryData& data, ItemCallback callback) override;
    void CreateItem(std::shared_ptr<Items::ItemEntity> itemEntity, std::shared_ptr<ItemRarityEntity> rarity, std::int32_t level,
                    float amount, ItemCallback callback) override;
};

} // namespace Korrin::RPG::Items
