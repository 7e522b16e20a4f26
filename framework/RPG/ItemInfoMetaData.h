#pragma once

#include <string>

namespace Korrin::RPG::Items {

// How an item is shown; the game's subclass adds flat icon styles.
class ItemInfoMetaData {
public:
    virtual ~ItemInfoMetaData() = default;

    std::string Thumbnail; // sprite asset key
};

} // namespace Korrin::RPG::Items
