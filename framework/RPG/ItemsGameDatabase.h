#pragma once

#include <cstdint>
#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "framework/Core/GameDatabase.h"
#include "framework/Core/SocketTransformGameDatabase.h"
#include "framework/RPG/EquipSlotEntity.h"
#include "framework/RPG/ItemCollectionEntity.h"
#include "framework/RPG/ItemEntity.h"
#include "framework/RPG/ItemInfoMetaDataTypes.h"
#include "framework/RPG/ItemRarityEntity.h"
#include "framework/RPG/ItemTagEntity.h"

namespace Korrin::RPG {
class RPGGameDatabase;
}

namespace Korrin::RPG::Items {

// Items, rarities and item tags, found by ID; one id sequence across the three kinds.
class ItemsGameDatabase : public Core::GameDatabase {
public:
    static constexpr const char* ContentFile = "ItemsGameDatabase.json";

    // The explicit loader of the content file; the game passes its metadata kinds. Anything
    // malformed or unresolvable throws Core::ContentError naming the record.
    // Equipment metadata names effects and abilities of the RPG database and slots name sockets:
    // content that does needs those databases.
    static std::shared_ptr<ItemsGameDatabase> Load(const nlohmann::json& json, const ItemInfoMetaDataTypes& types = {},
                                                   const RPGGameDatabase* rpg = nullptr, const Core::SocketTransformGameDatabase* sockets = nullptr);
    static std::shared_ptr<ItemsGameDatabase> LoadFromContent(const ItemInfoMetaDataTypes& types = {}, const RPGGameDatabase* rpg = nullptr,
                                                              const Core::SocketTransformGameDatabase* sockets = nullptr);

    void InitializeCache() override;
    std::string DatabaseName() const override { return "ItemsGameDatabase"; }

    std::shared_ptr<ItemEntity> GetItemByEntityID(std::int32_t id) const { return GetEntityByEntityID(id, _itemsCache); }
    std::shared_ptr<ItemRarityEntity> GetRarityByEntityID(std::int32_t id) const { return GetEntityByEntityID(id, _raritiesCache); }
    std::shared_ptr<ItemTagEntity> GetTagByEntityID(std::int32_t id) const { return GetEntityByEntityID(id, _tagsCache); }
    std::shared_ptr<EquipSlotEntity> GetEquipSlotByEntityID(std::int32_t id) const { return GetEntityByEntityID(id, _equipSlotsCache); }
    std::shared_ptr<ItemCollectionEntity> GetItemCollectionByEntityID(std::int32_t id) const { return GetEntityByEntityID(id, _itemCollectionsCache); }

    // Content editing: a new record with the next id, appended to its list.
    std::shared_ptr<ItemRarityEntity> AddRarity();
    std::shared_ptr<ItemTagEntity> AddTag();
    std::shared_ptr<ItemEntity> AddItem();
    std::shared_ptr<EquipSlotEntity> AddEquipSlot();
    std::shared_ptr<ItemCollectionEntity> AddItemCollection();

    EntityList<ItemRarityEntity> Rarities;
    EntityList<ItemTagEntity> Tags;
    EntityList<ItemEntity> Items;
    EntityList<EquipSlotEntity> EquipSlots;
    EntityList<ItemCollectionEntity> ItemCollections;

private:
    EntityCache<ItemRarityEntity> _raritiesCache;
    EntityCache<ItemTagEntity> _tagsCache;
    EntityCache<ItemEntity> _itemsCache;
    EntityCache<EquipSlotEntity> _equipSlotsCache;
    EntityCache<ItemCollectionEntity> _itemCollectionsCache;
};

} // namespace Korrin::RPG::Items
