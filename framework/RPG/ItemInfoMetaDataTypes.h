#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "framework/RPG/ItemInfoMetaData.h"

namespace Korrin::RPG::Items {

// The fixed registry of item metadata kinds the content may name in "$type"; the game adds
// its own kind before loading. A record without "$type" is the framework's kind.
class ItemInfoMetaDataTypes final {
public:
    using Reader = std::function<std::shared_ptr<ItemInfoMetaData>(const nlohmann::json&)>;

    ItemInfoMetaDataTypes();

    void Register(const std::string& typeName, Reader reader) { _readers[typeName] = std::move(reader); }
    // Nothing for an unknown kind.
    const Reader* Find(const std::string& typeName) const;

    static void ReadBase(const nlohmann::json& json, ItemInfoMetaData& data);

private:
    std::map<std::string, Reader> _readers;
};

} // namespace Korrin::RPG::Items
