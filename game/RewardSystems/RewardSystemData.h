#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "framework/RPG/ItemEntity.h"
#include "framework/RPG/ItemsGameDatabase.h"
#include "framework/RPG/RPGAttributeEntity.h"
#include "framework/RPG/RPGGameDatabase.h"
#include "game/Cars/CarPackCollection.h"
#include "game/Cars/CarPackGetInfoType.h"
#include "game/RewardSystems/RewardSystemTierData.h"

namespace Korrin::Core {
class ContentReader;
}

namespace DragRacing::RewardSystems {

// One reward track's content: what feeds its points, where its packs say they come from, and
// its tiers in climbing order.
class RewardSystemData {
public:
    std::shared_ptr<Korrin::RPG::Items::ItemEntity> PointItemEntity;          // may be none
    std::shared_ptr<Korrin::RPG::RPGAttributeEntity> PointAttributeEntity;    // may be none
    Cars::CarPackGetInfoType PackGetInfo = Cars::CarPackGetInfoType::None;
    std::vector<RewardSystemTierData> Tiers;

    // Writes PackGetInfo into every pack of every slot.
    void SetGetInfoToPacks();
    // What breaks the rules the track relies on (no tier, tiers not numbered 1, 2, 3..., a
    // requirement below its predecessor's, a tier without a positive span), or nothing.
    std::optional<std::string> Validate() const;

    struct Databases {
        const Korrin::RPG::Items::ItemsGameDatabase* Items = nullptr;
        const Korrin::RPG::RPGGameDatabase* RPG = nullptr;
        const Cars::CarPackCollection* Packs = nullptr;
    };
    // The explicit loader: items and rarities by id, packs by their ownership tag's id. An
    // unknown reference, an amount of 0 or less, or a track Validate refuses is a content error.
    static std::shared_ptr<RewardSystemData> Load(const nlohmann::json& json, const Databases& databases, const std::string& fileName);
    // The same for a track inside another file, its errors placed by the reader.
    static std::shared_ptr<RewardSystemData> Load(const nlohmann::json& json, const Databases& databases, const Korrin::Core::ContentReader& at);
    static std::shared_ptr<RewardSystemData> LoadFromContent(const std::string& fileName, const Databases& databases);
};

} // namespace DragRacing::RewardSystems
