#pragma once

#include <string>

#include "framework/RPG/ItemInfoMetaData.h"
#include "framework/RPG/ItemInfoMetaDataTypes.h"

namespace DragRacing::Items {

// The game's item look: besides the thumbnail, two flat icon styles for the compact widgets.
class ZorvaneItemInfoMetaData final : public Korrin::RPG::Items::ItemInfoMetaData {
public:
    static constexpr const char* TypeName = "ZorvaneItemInfoMetaData";

    // Lets the item content name this kind in "$type".
    static void Register(Korrin::RPG::Items::ItemInfoMetaDataTypes& types);

    std::string ThumbnailFlat;      // sprite asset key
    std::string ThumbnailFlatColor; // sprite asset key

    const std::string* ThumbnailFlatKey() const override { return &ThumbnailFlat; }
    const std::string* ThumbnailFlatColorKey() const override { return &ThumbnailFlatColor; }
};

} // namespace DragRacing::Items
