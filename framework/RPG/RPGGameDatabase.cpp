#include "framework/RPG/RPGGameDatabase.h"

#include <nlohmann/json.hpp>

#include "framework/Core/ContentFiles.h"

namespace Korrin::RPG {

void RPGGameDatabase::InitializeCache()
{
    GameDatabase::InitializeCache();
    _tagsIndex = std::make_shared<RPGTagEntityCache>(Tags);
    InitializeEntitiesCache(Tags, _tagsCache);
    InitializeEntitiesCache(Attributes, _attributesCache);
}

std::shared_ptr<RPGAttributeEntity> RPGGameDatabase::AddAttribute()
{
    auto entity = AddEntity<RPGAttributeEntity>(GetOrCreatePath(RPGAttributeEntity::ASSET_FOLDER) + "/" + RPGAttributeEntity::ASSET_FILE_NAME_PREFIX + ".asset");
    Attributes.push_back(entity);
    return entity;
}

std::shared_ptr<RPGAttributeSetEntity> RPGGameDatabase::AddAttributeSet()
{
    auto entity = AddEntity<RPGAttributeSetEntity>(GetOrCreatePath(RPGAttributeSetEntity::ASSET_FOLDER) + "/" + RPGAttributeSetEntity::ASSET_FILE_NAME_PREFIX + ".asset");
    AttributeSets.push_back(entity);
    return entity;
}

std::shared_ptr<RPGTagEntity> RPGGameDatabase::AddTag()
{
    auto entity = AddEntity<RPGTagEntity>(GetOrCreatePath(RPGTagEntity::ASSET_FOLDER) + "/" + RPGTagEntity::ASSET_FILE_NAME_PREFIX + ".asset");
    Tags.push_back(entity);
    return entity;
}

} // namespace Korrin::RPG

namespace Korrin::RPG {

namespace {

using Core::ContentFiles;
using Json = nlohmann::json;

std::int32_t ReferenceId(const Json& json, const char* field)
{
    auto it = json.find(field);
    return it == json.end() || it->is_null() ? 0 : it->get<std::int32_t>();
}

template <class T>
std::shared_ptr<T> Reference(const RPGGameDatabase& database, const Core::GameDatabase::EntityCache<T>& cache, const Json& json,
                             const char* field, const std::string& referrer)
{
    const std::int32_t id = ReferenceId(json, field);
    return id == 0 ? nullptr : ContentFiles::Resolve(database, cache, id, referrer + " " + field);
}

} // namespace

std::shared_ptr<RPGGameDatabase> RPGGameDatabase::Load(const Json& json)
{
    auto database = std::make_shared<RPGGameDatabase>();
    ContentFiles::ReadDatabaseHeader(json, *database);
    database->Attributes = ContentFiles::ReadEntities<RPGAttributeEntity>(json, "Attributes", *database, [](const Json& j, RPGAttributeEntity& a) {
        a.ShowAsPercentValue = j.value("ShowAsPercentValue", false);
        a.ValueFormat = j.value("ValueFormat", std::string("{0:0.#}"));
    });
    EntityCache<RPGAttributeEntity> attributes;
    database->InitializeEntitiesCache(database->Attributes, attributes);

    // Parents are linked after every tag is read, so a parent may stand after its child.
    std::vector<std::int32_t> parents;
    database->Tags = ContentFiles::ReadEntities<RPGTagEntity>(json, "Tags", *database, [&](const Json& j, RPGTagEntity&) {
        parents.push_back(ReferenceId(j, "ParentTag"));
    });
    EntityCache<RPGTagEntity> tags;
    database->InitializeEntitiesCache(database->Tags, tags);
    for (std::size_t i = 0; i < database->Tags.size(); ++i) {
        const auto& tag = database->Tags[i];
        if (parents[i] == 0) continue;
        auto parent = ContentFiles::Resolve(*database, tags, parents[i], "Tags " + tag->Name + " ParentTag");
        tag->ParentTag = parent.get();
        parent->ChildTags.push_back(tag.get());
    }
    for (const auto& tag : database->Tags) tag->TagPath = tag->ComputePath();

    database->AttributeSets = ContentFiles::ReadEntities<RPGAttributeSetEntity>(json, "AttributeSets", *database, [&](const Json& j, RPGAttributeSetEntity& set) {
        const std::string where = "AttributeSets " + set.Name;
        for (const Json& entry : j.value("Attributes", Json::array())) {
            RPGAttributeSetData data;
            data.Attribute = ContentFiles::Resolve(*database, attributes, entry.at("Attribute").get<std::int32_t>(), where + " Attribute");
            data.Replicated = entry.value("Replicated", true);
            set.Attributes.push_back(data);
        }
        for (const Json& entry : j.value("AttributesClamp", Json::array())) {
            RPGAttributeClamp clamp;
            clamp.Attribute = ContentFiles::Resolve(*database, attributes, entry.at("Attribute").get<std::int32_t>(), where + " clamp");
            clamp.Min = Reference(*database, attributes, entry, "Min", where + " clamp");
            clamp.Max = Reference(*database, attributes, entry, "Max", where + " clamp");
            set.AttributesClamp.push_back(clamp);
        }
        set.OnDeserialized();
    });
    return database;
}

std::shared_ptr<RPGGameDatabase> RPGGameDatabase::LoadFromContent()
{
    return Load(ContentFiles::ReadJson(ContentFile));
}

} // namespace Korrin::RPG
