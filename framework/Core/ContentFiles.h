#pragma once

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "framework/Core/ContentError.h"
#include "framework/Core/ContentReader.h"
#include "framework/Core/GameDatabase.h"

namespace Korrin::Core {

// The content folder and the shared steps of every database loader: read a JSON file, read the
// entities of a list with their common fields (checking ids are positive and unique at once),
// and resolve references by ID after everything is loaded. Every failure is a ContentError that
// names the database, the list and the record.
class ContentFiles final {
public:
    // ZORVANE_CONTENT_DIR when set; else "content" next to the executable; else the source tree's.
    static std::filesystem::path Directory();
    static nlohmann::json ReadJson(const std::string& relativePath);

    // "LastEntityID": the last id handed out (defaults to the highest id read).
    static void ReadDatabaseHeader(const ContentReader& file, const nlohmann::json& json, GameDatabase& database);

    // The entities of json[list]: "ID", "Name", "Title", "Description", "Comment", then the
    // entity's own fields through readFields, given a reader placed at the record.
    template <class T>
    using FieldsReader = std::function<void(const ContentReader&, const nlohmann::json&, T&)>;
    template <class T>
    static GameDatabase::EntityList<T> ReadEntities(const ContentReader& file, const nlohmann::json& json, const std::string& list,
                                                    GameDatabase& database, const FieldsReader<T>& readFields = {})
    {
        GameDatabase::EntityList<T> entities;
        if (!json.is_object() || !json.contains(list)) return entities;
        const ContentReader records = file.List(list);
        const auto& array = json.at(list);
        if (!array.is_array()) file.Fail(list + " is not a list");
        std::set<std::int32_t> ids;
        for (const auto& item : array) {
            auto entity = std::make_shared<T>();
            const ContentReader at = records.Position(entities.size());
            at.Guard([&] { ReadEntityFields(at, item, *entity); });
            at.Require(entity->ID() > 0, "ID " + std::to_string(entity->ID()) + " is not positive");
            const ContentReader r = records.Record(entity->ID());
            r.Require(ids.insert(entity->ID()).second, "the id is used twice in " + list);
            if (readFields) r.Guard([&] { readFields(r, item, *entity); });
            database._lastEntityID = std::max(database._lastEntityID, entity->ID());
            entities.push_back(std::move(entity));
        }
        return entities;
    }

    // The entity with the id in the cache, or a content error naming who refers to it.
    template <class T>
    static std::shared_ptr<T> Resolve(const GameDatabase& database, const GameDatabase::EntityCache<T>& cache, std::int32_t id,
                                      const std::string& referrer)
    {
        auto found = GameDatabase::GetEntityByEntityID(id, cache);
        if (!found) throw Error(database, referrer + " refers to id " + std::to_string(id) + ", which doesn't exist");
        return found;
    }
    // The same, for a record's member read through its reader.
    template <class T>
    static std::shared_ptr<T> Resolve(const ContentReader& r, const GameDatabase::EntityCache<T>& cache, std::int32_t id, const std::string& field)
    {
        auto found = GameDatabase::GetEntityByEntityID(id, cache);
        if (!found) r.Fail(field + " refers to id " + std::to_string(id) + ", which doesn't exist");
        return found;
    }

    static void ReadEntityFields(const ContentReader& r, const nlohmann::json& json, GameDatabaseEntity& entity);
    static ContentError Error(const GameDatabase& database, const std::string& what);
};

} // namespace Korrin::Core
