#pragma once

#include <string>

namespace Korrin::RPG::Items {

// How an item is shown; the game's subclass adds flat icon styles.
class ItemInfoMetaData {
public:
    virtual ~ItemInfoMetaData() = default;

    std::string Thumbnail; // sprite asset key

    // The flat icon styles, for a kind that has them (the game's); none for the plain kind, which
    // shows its thumbnail in every style.
    virtual const std::string* ThumbnailFlatKey() const { return nullptr; }
    virtual const std::string* ThumbnailFlatColorKey() const { return nullptr; }
};

} // namespace Korrin::RPG::Items
