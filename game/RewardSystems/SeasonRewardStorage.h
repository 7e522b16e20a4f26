#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/RewardSystems/RewardSystemData.h"

namespace DragRacing::RewardSystems {

// One season's content: its track and theme images (sprite keys, empty for none).
struct SeasonRewardStorageEntry {
    std::int32_t Id = 0;
    std::shared_ptr<RewardSystems::RewardSystemData> RewardSystemData;
    std::string Logo;
    std::string Background;
};

// Every season's content, looked up by the storage id the remote configuration names.
class SeasonRewardStorage {
public:
    static constexpr const char* ContentFile = "Seasons.json";

    std::vector<SeasonRewardStorageEntry> Entries;

    // The first entry with the id whose asset is set; a duplicate id logs an error, a miss a
    // warning and gives none.
    std::shared_ptr<RewardSystems::RewardSystemData> GetRewardsById(std::int32_t id) const;
    std::optional<std::string> GetLogoById(std::int32_t id) const;
    std::optional<std::string> GetBackgroundById(std::int32_t id) const;

    // Entries of {"Id", "Logo", "Background", "RewardSystemData": a track as RewardSystemData
    // reads it}; a bad entry is a content error.
    static std::shared_ptr<SeasonRewardStorage> Load(const nlohmann::json& json, const RewardSystems::RewardSystemData::Databases& databases,
                                                     const std::string& fileName);
    static std::shared_ptr<SeasonRewardStorage> LoadFromContent(const RewardSystems::RewardSystemData::Databases& databases);
};

} // namespace DragRacing::RewardSystems
