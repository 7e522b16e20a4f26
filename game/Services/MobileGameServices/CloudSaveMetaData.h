#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/DateTime.h"

namespace DragRacing::Services::MobileGameServices {

// The small JSON record kept beside the cloud save bytes: enough to preview a save without
// reading it.
struct CloudSaveMetaData {
    static constexpr std::int32_t NewestSaveVersion = 13;

    Engine::DateTime Saved;
    std::string SnapshotId;
    std::int32_t Wins = 0;
    std::int32_t Coins = 0;
    std::int32_t Gems = 0;
    std::int32_t SaveVersion = 0;

    bool IsInvalidVersion() const { return SaveVersion > NewestSaveVersion; }
};

void to_json(nlohmann::ordered_json& j, const CloudSaveMetaData& record);
void from_json(const nlohmann::ordered_json& j, CloudSaveMetaData& record);

} // namespace DragRacing::Services::MobileGameServices
