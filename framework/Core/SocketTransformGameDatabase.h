#pragma once

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "framework/Core/GameDatabase.h"
#include "framework/Core/SocketTransformEntity.h"

namespace Korrin::Core {

class SocketTransformGameDatabase : public GameDatabase {
public:
    static constexpr const char* ContentFile = "Sockets.json";

    void InitializeCache() override;
    std::shared_ptr<SocketTransformEntity> GetSocket(std::int32_t id) const { return GetEntityByEntityID(id, SocketsCache); }
    // Content editing: a new socket entity with the next id.
    std::shared_ptr<SocketTransformEntity> AddSocket();

    // The explicit loader of the content file.
    static std::shared_ptr<SocketTransformGameDatabase> Load(const nlohmann::json& json);
    static std::shared_ptr<SocketTransformGameDatabase> LoadFromContent();

    EntityList<SocketTransformEntity> Sockets;
    EntityCache<SocketTransformEntity> SocketsCache;
};

} // namespace Korrin::Core
