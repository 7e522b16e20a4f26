#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/RPG/ItemCollectionEntity.h"

namespace Korrin::RPG::Items {

// One weighted collection of a loot group.
struct LootGroupCollection {
    float Density = 1;
    std::shared_ptr<ItemCollectionEntity> Collection;
};

// A chance to drop loot, and the collections it rolls from.
class LootGroup final {
public:
    float GetTotalDensity() const;
    // The entry the roll (or a uniform random number) falls on, walking from the last entry;
    // the first entry when none is chosen, none for an empty list.
    std::shared_ptr<ItemCollectionEntity> RoolCollection(const std::function<float()>& rollSource = {}) const;

    std::string Comment;
    float Chance = 0;
    std::vector<LootGroupCollection> LootCollections;
};

// The weighted pick shared by loot groups and collections: walking the weights from the last to
// the first, the first index where total x r >= the running value; 0 when none is; -1 when empty.
int RollWeighted(const std::vector<float>& weights, float r);

} // namespace Korrin::RPG::Items
