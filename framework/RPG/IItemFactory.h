/*
 * Separates asking for an item from making it, so a container needs only this interface. Callers
 * must cope with an answer that arrives after the call has returned, and with a null item.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "framework/RPG/GenerateItemData.h"
#include "framework/RPG/Item.h"
#include "framework/RPG/ItemFactoryData.h"

namespace Korrin::RPG::Items {

using ItemCallback = std::function<void(std::shared_ptr<Item>)>;

// Makes items; every form answers through the callback (which may be empty), possibly later.
class IItemFactory {
public:
    virtual ~IItemFactory() = default;

    // Rolls rarity and amount from the recipe; a seed makes the rolls repeatable.
    virtual void CreateItem(const GenerateItemData& data, ItemCallback callback, std::optional<std::int32_t> seed = std::nullopt) = 0;
    virtual void CreateItem(const ItemFactoryData& data, ItemCallback callback) = 0;
    virtual void CreateItem(std::shared_ptr<Items::ItemEntity> itemEntity, std::shared_ptr<ItemRarityEntity> rarity, std::int32_t level,
                            float amount, ItemCallback callback) = 0;
};

} // namespace Korrin::RPG::Items
