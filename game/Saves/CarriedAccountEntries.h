#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "framework/RPG/ItemSaveData.h"

namespace DragRacing::Saves {

// Saved account entries the content of this build does not know (an item, rarity, tag or
// attribute id). They can't live on the account, so the save manager writes them back as they
// were: a later build that knows them again finds them intact.
struct CarriedAccountEntries {
    std::vector<Korrin::RPG::Items::ItemSaveData> Inventory;
    std::map<std::int32_t, std::int32_t> Tags;
    std::map<std::int32_t, float> Attributes;

    bool Empty() const { return Inventory.empty() && Tags.empty() && Attributes.empty(); }
};

} // namespace DragRacing::Saves
