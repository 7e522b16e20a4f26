#include "framework/RPG/ItemsGameDatabase.h"

#include <array>
#include <cmath>

#include <nlohmann/json.hpp>

#include "framework/Core/ContentFiles.h"
#include "framework/RPG/Abilities/RPGAbilityEntity.h"
#include "framework/RPG/RPGGameDatabase.h"

namespace Korrin::RPG::Items {

void ItemsGameDatabase::InitializeCache()
{
    GameDatabase::InitializeCache();
    InitializeEntitiesCache(Rarities, _raritiesCache);
    InitializeEntitiesCache(Tags, _tagsCache);
    InitializeEntitiesCache(Items, _itemsCache);
    InitializeEntitiesCache(EquipSlots, _equipSlotsCache);
    InitializeEntitiesCache(ItemCollections, _itemCollectionsCache);
}

std::shared_ptr<ItemRarityEntity> ItemsGameDatabase::AddRarity()
{
    auto entity = AddEntity<ItemRarityEntity>(GetOrCreatePath("") + "/ItemRarity.asset");
    Rarities.push_back(entity);
    return entity;
}

std::shared_ptr<ItemTagEntity> ItemsGameDatabase::AddTag()
{
    auto entity = AddEntity<ItemTagEntity>(GetOrCreatePath("") + "/ItemTag.asset");
    Tags.push_back(entity);
    return entity;
}

std::shared_ptr<ItemEntity> ItemsGameDatabase::AddItem()
{
    auto entity = AddEntity<ItemEntity>(GetOrCreatePath("") + "/Item.asset");
    Items.push_back(entity);
    return entity;
}

std::shared_ptr<EquipSlotEntity> ItemsGameDatabase::AddEquipSlot()
{
    auto entity = AddEntity<EquipSlotEntity>(GetOrCreatePath("") + "/" + EquipSlotEntity::ASSET_FILE_NAME_PREFIX + ".asset");
    EquipSlots.push_back(entity);
    return entity;
}

std::shared_ptr<ItemCollectionEntity> ItemsGameDatabase::AddItemCollection()
{
    auto entity = AddEntity<ItemCollectionEntity>(GetOrCreatePath("") + "/" + ItemCollectionEntity::ASSET_FILE_NAME_PREFIX + ".asset");
    ItemCollections.push_back(entity);
    return entity;
}

} // namespace Korrin::RPG::Items

namespace Korrin::RPG::Items {

namespace {

using Core::ContentFiles;
using Json = nlohmann::json;

std::array<float, 4> ReadColor(const ItemsGameDatabase& database, const Json& json, const std::string& where)
{
    std::array<float, 4> color{1, 1, 1, 1};
    auto it = json.find("Color");
    if (it == json.end() || it->is_null()) return color;
    if (!it->is_array() || it->size() != 4) throw ContentFiles::Error(database, where + " Color is not four numbers (RGBA)");
    for (std::size_t i = 0; i < 4; ++i) {
        color[i] = (*it)[i].get<float>();
        if (!std::isfinite(color[i])) throw ContentFiles::Error(database, where + " Color holds a value that is no number");
    }
    return color;
}

std::shared_ptr<ItemInfoMetaData> ReadInfo(const ItemsGameDatabase& database, const Json& json, const ItemInfoMetaDataTypes& types,
                                           const std::string& where)
{
    auto it = json.find("InfoMetaData");
    if (it == json.end() || it->is_null()) return nullptr;
    const std::string type = it->value("$type", std::string("ItemInfoMetaData"));
    const auto* reader = types.Find(type);
    if (!reader) throw ContentFiles::Error(database, where + " InfoMetaData is of the unknown kind \"" + type + "\"");
    return (*reader)(*it);
}

std::shared_ptr<Abilities::RPGAbilityEntity> ResolveAbility(const ItemsGameDatabase& database, const RPGGameDatabase* rpg, std::int32_t id,
                                                            const std::string& referrer)
{
    auto found = rpg ? rpg->GetAbilityByEntityID(id) : nullptr;
    if (!found) throw ContentFiles::Error(database, referrer + " refers to ability id " + std::to_string(id) + ", which isn't loaded");
    return found;
}

std::shared_ptr<RPGEffectEntity> ResolveEffect(const ItemsGameDatabase& database, const RPGGameDatabase* rpg, std::int32_t id, const std::string& referrer)
{
    auto found = rpg ? rpg->GetEffectByEntityID(id) : nullptr;
    if (!found) throw ContentFiles::Error(database, referrer + " refers to effect id " + std::to_string(id) + ", which isn't loaded");
    return found;
}

GenerateItemData ReadGenerateItem(const ItemsGameDatabase& database, const Core::GameDatabase::EntityCache<ItemEntity>& items,
                                  const Core::GameDatabase::EntityCache<ItemRarityEntity>& rarities, const Json& j, const std::string& where)
{
    GenerateItemData data;
    data.Comment = j.value("Comment", std::string());
    data.ItemEntity = ContentFiles::Resolve(database, items, j.at("Item").get<std::int32_t>(), where + " Item");
    data.Chance = j.value("Chance", 0.0f);
    for (const Json& r : j.value("Rarities", Json::array()))
        data.Rarities.push_back({ContentFiles::Resolve(database, rarities, r.at("Rarity").get<std::int32_t>(), where + " Rarity"), r.value("Chance", 0.0f)});
    data.MinAmount = j.value("MinAmount", 0.0f);
    data.MaxAmount = j.value("MaxAmount", 0.0f);
    if (!std::isfinite(data.Chance) || !std::isfinite(data.MinAmount) || !std::isfinite(data.MaxAmount))
        throw ContentFiles::Error(database, where + " holds a value that is no number");
    return data;
}

} // namespace

std::shared_ptr<ItemsGameDatabase> ItemsGameDatabase::Load(const Json& json, const ItemInfoMetaDataTypes& types, const RPGGameDatabase* rpg,
                                                           const Core::SocketTransformGameDatabase* sockets)
{
    auto database = std::make_shared<ItemsGameDatabase>();
    ContentFiles::ReadDatabaseHeader(json, *database);
    database->Rarities = ContentFiles::ReadEntities<ItemRarityEntity>(json, "Rarities", *database, [&](const Json& j, ItemRarityEntity& r) {
        r.Color = ReadColor(*database, j, "Rarities " + r.Name);
    });
    database->Tags = ContentFiles::ReadEntities<ItemTagEntity>(json, "Tags", *database);
    EntityCache<ItemTagEntity> tags;
    database->InitializeEntitiesCache(database->Tags, tags);
    database->EquipSlots = ContentFiles::ReadEntities<EquipSlotEntity>(json, "EquipSlots", *database, [&](const Json& j, EquipSlotEntity& slot) {
        slot._abilitySlotID = j.value("AbilitySlotID", std::string());
        if (const std::int32_t id = j.value("SocketTransform", 0))
        {
            slot._socketTransform = sockets ? sockets->GetSocket(id) : nullptr;
            if (!slot._socketTransform)
                throw ContentFiles::Error(*database, "EquipSlots " + slot.Name + " SocketTransform refers to socket id " + std::to_string(id) + ", which isn't loaded");
        }
    });
    EntityCache<EquipSlotEntity> slots;
    database->InitializeEntitiesCache(database->EquipSlots, slots);
    database->Items = ContentFiles::ReadEntities<ItemEntity>(json, "Items", *database, [&](const Json& j, ItemEntity& item) {
        const std::string where = "Items " + item.Name;
        for (const Json& id : j.value("Tags", Json::array()))
            item.Tags.push_back(ContentFiles::Resolve(*database, tags, id.get<std::int32_t>(), where + " Tags"));
        item.Stackable = j.value("Stackable", false);
        item.AmountAsWholeNumber = j.value("AmountAsWholeNumber", false);
        item.AmountFormat = j.value("AmountFormat", std::string("{0:0}"));
        item.StackUnlimited = j.value("StackUnlimited", false);
        item.StackLimit = j.value("StackLimit", 1);
        item.InfoMetaData = ReadInfo(*database, j, types, where);
        item.IsContentGenerator = j.value("IsContentGenerator", false);
        if (auto it = j.find("WorldObjectMetaData"); it != j.end() && !it->is_null()) {
            item.WorldObjectMetaData = std::make_shared<WorldObjectMetaData>();
            item.WorldObjectMetaData->AutomaticPickup = it->value("AutomaticPickup", false);
        }
        if (auto it = j.find("EquipmentMetaData"); it != j.end() && !it->is_null()) {
            auto equipment = std::make_shared<EquipmentMetaData>();
            for (const Json& id : it->value("Slots", Json::array()))
                equipment->Slots.push_back(ContentFiles::Resolve(*database, slots, id.get<std::int32_t>(), where + " Slots"));
            for (const Json& id : it->value("ImplicitEffects", Json::array()))
                equipment->ImplicitEffects.push_back(ResolveEffect(*database, rpg, id.get<std::int32_t>(), where + " ImplicitEffects"));
            if (const std::int32_t id = it->value("DefaultAbility", 0)) equipment->DefaultAbility = ResolveAbility(*database, rpg, id, where + " DefaultAbility");
            item.EquipmentMetaData = std::move(equipment);
        }
    });
    EntityCache<ItemEntity> items;
    EntityCache<ItemRarityEntity> rarities;
    database->InitializeEntitiesCache(database->Items, items);
    database->InitializeEntitiesCache(database->Rarities, rarities);
    database->ItemCollections = ContentFiles::ReadEntities<ItemCollectionEntity>(json, "ItemCollections", *database, [&](const Json& j, ItemCollectionEntity& c) {
        c.UseChanceAsDensity = j.value("UseChanceAsDensity", false);
        c.GenerateOneItem = j.value("GenerateOneItem", false);
        if (auto it = j.find("GenerateItemData"); it != j.end() && !it->is_null()) {
            c.GenerateItemData.emplace();
            for (const Json& entry : *it)
                c.GenerateItemData->push_back(ReadGenerateItem(*database, items, rarities, entry, "ItemCollections " + c.Name));
        }
    });
    return database;
}

std::shared_ptr<ItemsGameDatabase> ItemsGameDatabase::LoadFromContent(const ItemInfoMetaDataTypes& types, const RPGGameDatabase* rpg,
                                                                      const Core::SocketTransformGameDatabase* sockets)
{
    return Load(ContentFiles::ReadJson(ContentFile), types, rpg, sockets);
}

} // namespace Korrin::RPG::Items
