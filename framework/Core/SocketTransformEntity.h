#pragma once

#include "framework/Core/GameDatabaseEntity.h"

namespace Korrin::Core {

// A named attachment point (a hand, the head) that content refers to.
class SocketTransformEntity : public GameDatabaseEntity {
public:
    static constexpr const char* ASSET_FILE_NAME_PREFIX = "Socket";
    std::string AssetFileNamePrefix() const override { return ASSET_FILE_NAME_PREFIX; }
};

} // namespace Korrin::Core
