#include "framework/RPG/ItemsGameDatabase.h"

#include <array>
#include <cmath>

#include <nlohmann/json.hpp>

#include "framework/Core/ContentFiles.h"

namespace Korrin::RPG::Items {

void ItemsGameDatabase::InitializeCache()
{
    GameDatabase::InitializeCache();
    InitializeEntitiesCache(Rarities, _raritiesCache);
    InitializeEntitiesCache(Tags, _tagsCache);
    InitializeEntitiesCache(Items, _itemsCache);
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

} // namespace

std::shared_ptr<ItemsGameDatabase> ItemsGameDatabase::Load(const Json& json, const ItemInfoMetaDataTypes& types)
{
    auto database = std::make_shared<ItemsGameDatabase>();
    ContentFiles::ReadDatabaseHeader(json, *database);
    database->Rarities = ContentFiles::ReadEntities<ItemRarityEntity>(json, "Rarities", *database, [&](const Json& j, ItemRarityEntity& r) {
        r.Color = ReadColor(*database, j, "Rarities " + r.Name);
    });
    database->Tags = ContentFiles::ReadEntities<ItemTagEntity>(json, "Tags", *database);
    EntityCache<ItemTagEntity> tags;
    database->InitializeEntitiesCache(database->Tags, tags);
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
    });
    return database;
}

std::shared_ptr<ItemsGameDatabase> ItemsGameDatabase::LoadFromContent(const ItemInfoMetaDataTypes& types)
{
    return Load(ContentFiles::ReadJson(ContentFile), types);
}

} // namespace Korrin::RPG::Items
