/*
 * Maps type names to functions that build item display data from JSON. The plain kind is
 * registered on construction.
 */
#include "framework/RPG/ItemInfoMetaDataTypes.h"

namespace Korrin::RPG::Items {

ItemInfoMetaDataTypes::ItemInfoMetaDataTypes()
{
    Register("ItemInfoMetaData", [](const nlohmann::json& json) {
        auto data = std::make_shared<ItemInfoMetaData>();
        ReadBase(json, *data);
        return data;
    });
}

const ItemInfoMetaDataTypes::Reader* ItemInfoMetaDataTypes::Find(const std::string& typeName) const
{
    auto it = _readers.find(typeName);
    // Null means an unknown name; otherwise the pointer refers into this registry.
    return it == _readers.end() ? nullptr : &it->second;
}

void ItemInfoMetaDataTypes::ReadBase(const nlohmann::json& json, ItemInfoMetaData& data)
{
    // A missing key gives an empty string, but a value of another type throws.
    data.Thumbnail = json.value("Thumbnail", std::string());
}

} // namespace Korrin::RPG::Items
