#pragma once

#include <memory>
#include <string>

#include "framework/Core/GameDatabaseEntity.h"
#include "framework/Core/SocketTransformEntity.h"

namespace Korrin::RPG::Items {

// Extra data of an equipment slot; empty in the framework, games derive from it.
class EquipSlotMetaData {
public:
    virtual ~EquipSlotMetaData() = default;
};

// A named place an actor holds an item in: the socket its object goes to and the ability slot
// the item's default ability feeds.
class EquipSlotEntity final : public Core::GameDatabaseEntity {
public:
    static constexpr const char* ASSET_FILE_NAME_PREFIX = "EquipSlot";
    std::string AssetFileNamePrefix() const override { return ASSET_FILE_NAME_PREFIX; }

    const std::shared_ptr<Core::SocketTransformEntity>& SocketTransform() const { return _socketTransform; }
    const std::string& AbilitySlotID() const { return _abilitySlotID; }

    std::shared_ptr<Core::SocketTransformEntity> _socketTransform;
    std::string _abilitySlotID;
    std::shared_ptr<EquipSlotMetaData> MetaData = std::make_shared<EquipSlotMetaData>();
};

} // namespace Korrin::RPG::Items
