/*
 * Loads socket entities from JSON into the Sockets list and builds the cache that GetSocket
 * searches. InitializeCache has to run after loading and before lookups, since loading fills just
 * the list.
 */
#include "framework/Core/SocketTransformGameDatabase.h"

#include <nlohmann/json.hpp>

#include "framework/Core/ContentFiles.h"

namespace Korrin::Core {

void SocketTransformGameDatabase::InitializeCache() { InitializeEntitiesCache(Sockets, SocketsCache); }

std::shared_ptr<SocketTransformEntity> SocketTransformGameDatabase::AddSocket()
{
    auto socket = AddEntity<SocketTransformEntity>(GetOrCreatePath("") + "/Socket.asset");
    // Extends the list but not SocketsCache here.
    Sockets.push_back(socket);
    return socket;
}

std::shared_ptr<SocketTransformGameDatabase> SocketTransformGameDatabase::Load(const nlohmann::json& json)
{
    auto database = std::make_shared<SocketTransformGameDatabase>();
    const ContentReader file(ContentFile);
    // The header is read into the database first, because ReadEntities below is given that same
    // database.
    ContentFiles::ReadDatabaseHeader(file, json, *database);
    database->Sockets = ContentFiles::ReadEntities<SocketTransformEntity>(file, json, "Sockets", *database);
    return database;
}

std::shared_ptr<SocketTransformGameDatabase> SocketTransformGameDatabase::LoadFromContent()
{
    return Load(ContentFiles::ReadJson(ContentFile));
}

} // namespace Korrin::Core
