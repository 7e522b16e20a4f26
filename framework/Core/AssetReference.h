#pragma once

#include <optional>
#include <string>

namespace AssetUtils {

// A reference to an asset loaded by key: its asset id and the runtime key the loader uses
// (none when it can't be resolved).
struct AssetReference {
    std::string AssetGUID;
    std::optional<std::string> RuntimeKey;

    AssetReference() = default;
    explicit AssetReference(std::string runtimeKey) : AssetGUID(runtimeKey), RuntimeKey(std::move(runtimeKey)) {}
};

} // namespace AssetUtils
