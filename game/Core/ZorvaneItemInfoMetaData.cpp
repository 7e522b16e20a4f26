/*
 * Registers a factory that builds item metadata from JSON, filling the shared base fields first
 * and then the two flat icon keys.
 */
#include "game/Core/ZorvaneItemInfoMetaData.h"

#include <memory>

namespace DragRacing::Items {

void ZorvaneItemInfoMetaData::Register(Korrin::RPG::Items::ItemInfoMetaDataTypes& types)
{
    types.Register(TypeName, [](const nlohmann::json& json) {
        auto data = std::make_shared<ZorvaneItemInfoMetaData>();
        Korrin::RPG::Items::ItemInfoMetaDataTypes::ReadBase(json, *data);
        // A missing key gives an empty string; a value of another type throws.
        data->ThumbnailFlat = json.value("ThumbnailFlat", std::string());
        data->ThumbnailFlatColor = json.value("ThumbnailFlatColor", std::string());
        return data;
    });
}

} // namespace DragRacing::Items
