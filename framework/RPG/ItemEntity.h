#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/Core/GameDatabaseEntity.h"
#include "framework/RPG/EquipmentMetaData.h"
#include "framework/RPG/IPoolableEntity.h"
#include "framework/RPG/ItemInfoMetaData.h"
#include "framework/RPG/ItemTagEntity.h"
#include "framework/RPG/WorldObjectMetaData.h"

namespace Korrin::RPG::Items {

// Anything the player can own or spend: currencies, consumables, reward goods.
class ItemEntity final : public Core::GameDatabaseEntity, public IPoolableEntity {
public:
    static constexpr const char* ASSET_FILE_NAME_PREFIX = "Item";
    std::string AssetFileNamePrefix() const override { return ASSET_FILE_NAME_PREFIX; }
    // The world-object template; none without world-object metadata.
    Engine::GameObject* PoolableObjectTemplate() const override { return WorldObjectMetaData ? WorldObjectMetaData->Template.Get() : nullptr; }

    std::vector<std::shared_ptr<ItemTagEntity>> Tags;
    bool Stackable = false; // alone decides stacking
    bool AmountAsWholeNumber = false;
    std::string AmountFormat = "{0:0}";
    bool StackUnlimited = false; // carried; nothing reads it
    std::int32_t StackLimit = 1; // carried; nothing reads it
    std::shared_ptr<ItemInfoMetaData> InfoMetaData;
    bool IsContentGenerator = false;
    std::shared_ptr<Items::WorldObjectMetaData> WorldObjectMetaData;
    std::shared_ptr<Items::EquipmentMetaData> EquipmentMetaData;
};

} // namespace Korrin::RPG::Items
