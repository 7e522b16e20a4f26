/*
 * Builds the item database from JSON, indexes its records by id and appends new ones for editing.
 * Load reads the record kinds in dependency order: rarities, tags and equip slots come first, then
 * items, which refer to tags and slots, and last the collections, which refer to items and
 * rarities. It resolves those links through local caches, while InitializeCache fills the member
 * caches that the getters search. Links to effects, abilities and sockets go to the other
 * databases passed in. A bad value or an unresolved id ends the load with an error.
 */
#include "framework/RPG/ItemsGameDatabase.h"

#include <array>
#include <cmath>

#include <nlohmann/json.hpp>

#include "framework/Core/ContentFiles.h"
#include "framework/RPG/RPGAbilityEntity.h"
#include "framework/RPG/RPGGameDatabase.h"

namespace Korrin::RPG::Items {

// Indexes the lists for lookup by id after the base class has done its own part. A new kind of
// record needs its own list, cache and line here.
void ItemsGameDatabase::InitializeCache()
{
    GameDatabase::InitializeCache();
    InitializeEntitiesCache(Rarities, _raritiesCache);
    InitializeEntitiesCache(Tags, _tagsCache);
    InitializeEntitiesCache(Items, _itemsCache);
    InitializeEntitiesCache(EquipSlots, _equipSlotsCache);
    InitializeEntitiesCache(ItemCollections, _itemCollectionsCache);
}

// The list and the caller share ownership of the one new record, so edits made through the
// returned pointer show in the list. The other Add methods work the same way.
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
using Core::ContentReader;
using Json = nlohmann::json;

// A missing or null color gives opaque white. A color that is present must have exactly four
// components, so an RGB triple is refused rather than given an alpha of 1.
std::array<float, 4> ReadColor(const ContentReader& r, const Json& json)
{
    std::array<float, 4> color{1, 1, 1, 1};
    auto it = json.find("Color");
    if (it == json.end() || it->is_null()) return color;
    r.Require(it->is_array() && it->size() == 4, "Color is not four numbers (RGBA)");
    for (std::size_t i = 0; i < 4; ++i) {
        color[i] = r.As<float>((*it)[i], "Color");
        // A number can be valid JSON and still be too large for a float, such as 1e39, so the
        // converted value is checked as well.
        r.Require(std::isfinite(color[i]), "Color holds a value that is no number");
    }
    return color;
}

// Lets the "$type" field choose which registered reader builds the metadata. Without that field
// the kind is "ItemInfoMetaData", which types must know too, or the load fails. A missing or null
// block is allowed and gives null.
std::shared_ptr<ItemInfoMetaData> ReadInfo(const ContentReader& r, const Json& json, const ItemInfoMetaDataTypes& types)
{
    auto it = json.find("InfoMetaData");
    if (it == json.end() || it->is_null()) return nullptr;
    const std::string type = r.Optional(*it, "$type", std::string("ItemInfoMetaData"));
    const auto* reader = types.Find(type);
    // Fail has to throw, because the next line dereferences reader, which is null here.
    if (!reader) r.Fail("InfoMetaData is of the unknown kind \"" + type + "\"");
    return (*reader)(*it);
}

// A missing RPG database fails just like an unknown id. Content that names no abilities never gets
// here, so it loads without that database.
std::shared_ptr<Abilities::RPGAbilityEntity> ResolveAbility(const ContentReader& r, const RPGGameDatabase* rpg, std::int32_t id, const std::string& field)
{
    auto found = rpg ? rpg->GetAbilityByEntityID(id) : nullptr;
    if (!found) r.Fail(field + " refers to ability id " + std::to_string(id) + ", which isn't loaded");
    return found;
}

// Follows the same rule as ResolveAbility, for effects.
std::shared_ptr<RPGEffectEntity> ResolveEffect(const ContentReader& r, const RPGGameDatabase* rpg, std::int32_t id, const std::string& field)
{
    auto found = rpg ? rpg->GetEffectByEntityID(id) : nullptr;
    if (!found) r.Fail(field + " refers to effect id " + std::to_string(id) + ", which isn't loaded");
    return found;
}

// Reads one entry of a collection. The item, and the rarity in each element of Rarities, must be
// given and must resolve; chances and amounts that are left out count as 0.
GenerateItemData ReadGenerateItem(const ContentReader& r, const Core::GameDatabase::EntityCache<ItemEntity>& items,
                                  const Core::GameDatabase::EntityCache<ItemRarityEntity>& rarities, const Json& j)
{
    GenerateItemData data;
    data.Comment = r.Optional(j, "Comment", std::string());
    data.ItemEntity = ContentFiles::Resolve(r, items, r.Required<std::int32_t>(j, "Item"), "GenerateItemData Item");
    data.Chance = r.Finite(j, "Chance", 0.0f);
    for (const Json& rarity : r.Optional(j, "Rarities", Json::array()))
        data.Rarities.push_back({ContentFiles::Resolve(r, rarities, r.Required<std::int32_t>(rarity, "Rarity"), "GenerateItemData Rarity"),
                                 r.Finite(rarity, "Chance", 0.0f)});
    data.MinAmount = r.Finite(j, "MinAmount", 0.0f);
    data.MaxAmount = r.Finite(j, "MaxAmount", 0.0f);
    return data;
}

} // namespace

std::shared_ptr<ItemsGameDatabase> ItemsGameDatabase::Load(const Json& json, const ItemInfoMetaDataTypes& types, const RPGGameDatabase* rpg,
                                                           const Core::SocketTransformGameDatabase* sockets)
{
    auto database = std::make_shared<ItemsGameDatabase>();
    const ContentReader file(ContentFile);
    ContentFiles::ReadDatabaseHeader(file, json, *database);
    database->Rarities = ContentFiles::ReadEntities<ItemRarityEntity>(file, json, "Rarities", *database,
                                                                      [&](const ContentReader& r, const Json& j, ItemRarityEntity& rarity) {
                                                                          rarity.Color = ReadColor(r, j);
                                                                      });
    database->Tags = ContentFiles::ReadEntities<ItemTagEntity>(file, json, "Tags", *database);
    // Items are read further down and look up their tags here, so this cache must be filled after
    // the tags are read and before the items are.
    EntityCache<ItemTagEntity> tags;
    database->InitializeEntitiesCache(database->Tags, tags);
    database->EquipSlots = ContentFiles::ReadEntities<EquipSlotEntity>(file, json, "EquipSlots", *database, [&](const ContentReader& r, const Json& j, EquipSlotEntity& slot) {
        slot._abilitySlotID = r.Optional(j, "AbilitySlotID", std::string());
        // An id of 0, or none, means the slot has no socket. Any other id must resolve: id 7 with
        // no socket database leaves the pointer null and fails the check below.
        if (const std::int32_t id = r.Optional<std::int32_t>(j, "SocketTransform", 0)) {
            slot._socketTransform = sockets ? sockets->GetSocket(id) : nullptr;
            r.Require(slot._socketTransform != nullptr, "SocketTransform refers to socket id " + std::to_string(id) + ", which isn't loaded");
        }
    });
    // Equipment metadata resolves its slots through this cache, so it too must be complete before
    // the items are read.
    EntityCache<EquipSlotEntity> slots;
    database->InitializeEntitiesCache(database->EquipSlots, slots);
    database->Items = ContentFiles::ReadEntities<ItemEntity>(file, json, "Items", *database, [&](const ContentReader& r, const Json& j, ItemEntity& item) {
        for (std::int32_t id : r.Optional(j, "Tags", std::vector<std::int32_t>())) item.Tags.push_back(ContentFiles::Resolve(r, tags, id, "Tags"));
        item.Stackable = r.Optional(j, "Stackable", false);
        item.AmountAsWholeNumber = r.Optional(j, "AmountAsWholeNumber", false);
        item.AmountFormat = r.Optional(j, "AmountFormat", std::string("{0:0}"));
        item.StackUnlimited = r.Optional(j, "StackUnlimited", false);
        item.StackLimit = r.Optional(j, "StackLimit", 1);
        item.InfoMetaData = ReadInfo(r, j, types);
        item.IsContentGenerator = r.Optional(j, "IsContentGenerator", false);
        // A missing or null block leaves the pointer null, while an empty object creates metadata
        // with the flag off. TryAutomaticPickUp refuses the item in both cases.
        if (auto it = j.find("WorldObjectMetaData"); it != j.end() && !it->is_null()) {
            item.WorldObjectMetaData = std::make_shared<WorldObjectMetaData>();
            item.WorldObjectMetaData->AutomaticPickup = r.Optional(*it, "AutomaticPickup", false);
        }
        if (auto it = j.find("EquipmentMetaData"); it != j.end() && !it->is_null()) {
            auto equipment = std::make_shared<EquipmentMetaData>();
            // These ids are looked up whatever their value, so a 0 in this list or in
            // ImplicitEffects is not read as "none", unlike in DefaultAbility.
            for (std::int32_t id : r.Optional(*it, "Slots", std::vector<std::int32_t>()))
                equipment->Slots.push_back(ContentFiles::Resolve(r, slots, id, "EquipmentMetaData Slots"));
            for (std::int32_t id : r.Optional(*it, "ImplicitEffects", std::vector<std::int32_t>()))
                equipment->ImplicitEffects.push_back(ResolveEffect(r, rpg, id, "EquipmentMetaData ImplicitEffects"));
            // Here 0 or a missing field means no default ability, and the lookup is skipped.
            if (const std::int32_t id = r.Optional<std::int32_t>(*it, "DefaultAbility", 0))
                equipment->DefaultAbility = ResolveAbility(r, rpg, id, "EquipmentMetaData DefaultAbility");
            item.EquipmentMetaData = std::move(equipment);
        }
    });
    // Collections refer to both items and rarities, so these two caches are filled once the item
    // list is complete.
    EntityCache<ItemEntity> items;
    EntityCache<ItemRarityEntity> rarities;
    database->InitializeEntitiesCache(database->Items, items);
    database->InitializeEntitiesCache(database->Rarities, rarities);
    database->ItemCollections = ContentFiles::ReadEntities<ItemCollectionEntity>(
        file, json, "ItemCollections", *database, [&](const ContentReader& r, const Json& j, ItemCollectionEntity& c) {
            c.UseChanceAsDensity = r.Optional(j, "UseChanceAsDensity", false);
            c.GenerateOneItem = r.Optional(j, "GenerateOneItem", false);
            if (auto it = j.find("GenerateItemData"); it != j.end() && !it->is_null()) {
                r.Require(it->is_array(), "GenerateItemData is not a list");
                // Sets the optional before entries are added, so an empty list in the JSON gives a
                // present but empty list, while a missing or null field leaves it unset.
                c.GenerateItemData.emplace();
                for (const Json& entry : *it) c.GenerateItemData->push_back(ReadGenerateItem(r, items, rarities, entry));
            }
        });
    return database;
}

// Reads the JSON of ContentFile and leaves the rest to Load, so the same rules apply for the
// databases passed in.
std::shared_ptr<ItemsGameDatabase> ItemsGameDatabase::LoadFromContent(const ItemInfoMetaDataTypes& types, const RPGGameDatabase* rpg,
                                                                      const Core::SocketTransformGameDatabase* sockets)
{
    return Load(ContentFiles::ReadJson(ContentFile), types, rpg, sockets);
}

} // namespace Korrin::RPG::Items
