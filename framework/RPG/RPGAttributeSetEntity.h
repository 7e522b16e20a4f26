#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "framework/Core/GameDatabaseEntity.h"
#include "framework/RPG/RPGAttributeEntity.h"

namespace Korrin::RPG {

struct RPGAttributeSetData {
    std::shared_ptr<RPGAttributeEntity> Attribute;
    bool Replicated = true;
};

// Limits of one attribute, read live from other attributes of the same actor; either may be empty.
struct RPGAttributeClamp {
    std::shared_ptr<RPGAttributeEntity> Attribute;
    std::shared_ptr<RPGAttributeEntity> Min;
    std::shared_ptr<RPGAttributeEntity> Max;
};

// The attributes an attributes component creates, with their clamps.
class RPGAttributeSetEntity final : public Core::GameDatabaseEntity {
public:
    static constexpr const char* ASSET_FOLDER = "RPGAttributeSets";
    static constexpr const char* ASSET_FILE_NAME_PREFIX = "RPGAttrSet";

    std::string AssetFileNamePrefix() const override { return ASSET_FILE_NAME_PREFIX; }

    // The first clamp entry of the attribute, or none; the lookup is built on first use.
    const RPGAttributeClamp* GetClamp(const RPGAttributeEntity& attribute) const;
    // Content was (re)loaded: the lookup is built again on next use.
    void OnDeserialized() { _clampCache.reset(); }

    std::vector<RPGAttributeSetData> Attributes;
    std::vector<RPGAttributeClamp> AttributesClamp;

private:
    mutable std::unique_ptr<std::unordered_map<std::int32_t, const RPGAttributeClamp*>> _clampCache;
};

} // namespace Korrin::RPG
