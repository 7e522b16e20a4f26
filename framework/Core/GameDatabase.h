#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/Core/ContentError.h"
#include "framework/Core/GameDatabaseEntity.h"

namespace Korrin::Core {

// A family of content records with id caches. Each database class holds its entity lists and a
// cache per list, filled in InitializeCache (called once by PrepareGameDatabase); lookups before
// that find nothing.
class GameDatabase {
public:
    template <class T>
    using EntityList = std::vector<std::shared_ptr<T>>;
    template <class T>
    using EntityCache = std::unordered_map<std::int32_t, std::shared_ptr<T>>;

    virtual ~GameDatabase() = default;

    virtual void InitializeCache() {}
    // The database's name in content messages (its class name unless a database says otherwise).
    virtual std::string DatabaseName() const;

    // Rebuilds the cache from the list; a second entity with one id is a content error naming
    // this database and the id.
    template <class T>
    void InitializeEntitiesCache(const EntityList<T>& entities, EntityCache<T>& cache) const
    {
        cache.clear();
        for (const auto& entity : entities) {
            if (!entity) continue;
            if (!cache.emplace(entity->ID(), entity).second) throw DuplicateId(entity->ID());
        }
    }

    template <class T>
    static std::shared_ptr<T> GetEntityByEntityID(std::int32_t id, const EntityCache<T>& cache)
    {
        auto it = cache.find(id);
        return it == cache.end() ? nullptr : it->second;
    }

    // Content editing: a new entity with the next id (the path names its asset in the editor).
    template <class T>
    std::shared_ptr<T> AddEntity(const std::string& /*path*/)
    {
        auto entity = std::make_shared<T>();
        SetUniqueID(*entity);
        return entity;
    }
    void SetUniqueID(GameDatabaseEntity& entity) { entity._id = ++_lastEntityID; }
    // The list holds an equal entity (same ID) with the same FileName.
    template <class T>
    static bool ContainsEntity(const EntityList<T>& list, const GameDatabaseEntity& entity)
    {
        return std::any_of(list.begin(), list.end(), [&](const std::shared_ptr<T>& e) {
            return e && *e == entity && e->FileName() == entity.FileName();
        });
    }
    // The running game has no asset folders: the empty path.
    std::string GetOrCreatePath(const std::string& /*folder*/) const { return {}; }
    bool TryGetFolder(const std::string& /*folder*/, std::string& path) const
    {
        path.clear();
        return true;
    }

    std::int32_t _lastEntityID = 0; // the last id handed out; never lowered

protected:
    ContentError DuplicateId(std::int32_t id) const;
};

} // namespace Korrin::Core
