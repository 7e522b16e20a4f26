#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/Core/GameDatabaseEntity.h"
#include "framework/RPG/IPoolableEntity.h"
#include "framework/RPG/ItemInfoMetaData.h"
#include "framework/RPG/ItemTagEntity.h"

namespace Korrin::RPG::Items {

// Anything the player can own or spend: currencies, consumables, reward goods.
class ItemEntity final : public Core::GameDatabaseEntity, public IPoolableEntity {
public:
    static constexpr const char* ASSET_FILE_NAME_PREFIX = "Item";
    std::string AssetFileNamePrefix() const override { return ASSET_FILE_NAME_PREFIX; }
    // The world-object template comes with world-object metadata, which no item has yet.
    Engine::GameObject* PoolableObjectTemplate() const override { return nullptr; }

    std::vector<std::shared_ptr<ItemTagEntity>> Tags;
    bool Stackable = false; // alone decides stacking
    bool AmountAsWholeNumber = false;
    std::string AmountFormat = "{0:0}";
    bool StackUnlimited = false; // carried; nothing reads it
    std::int32_t StackLimit = 1; // carried; nothing reads it
    std::shared_ptr<ItemInfoMetaData> InfoMetaData;
    bool IsContentGenerator = false;
};

} // namespace Korrin::RPG::Items
