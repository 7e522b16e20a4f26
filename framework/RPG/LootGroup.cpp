/*
 * Picks a loot collection at random in proportion to its density. RoolCollection gathers the
 * densities, takes a roll from the caller's source or the shared random generator, and lets
 * RollWeighted turn it into an index.
 */
#include "framework/RPG/LootGroup.h"

#include "engine/core/Runtime.h"

namespace Korrin::RPG::Items {

int RollWeighted(const std::vector<float>& weights, float r)
{
    if (weights.empty()) return -1;
    float total = 0;
    for (float weight : weights) total += weight;
    float running = total;
    // With weights 1 and 3 the total is 4: a roll of 0.5 gives 2, which reaches the running value
    // 1 and picks index 1, while 0.1 gives 0.4 and falls through to index 0. If the weights are
    // all zero, the last index wins.
    for (int i = static_cast<int>(weights.size()) - 1; i >= 0; --i) {
        running -= weights[static_cast<std::size_t>(i)];
        if (total * r >= running) return i;
    }
    return 0;
}

float LootGroup::GetTotalDensity() const
{
    float total = 0;
    for (const auto& entry : LootCollections) total += entry.Density;
    return total;
}

std::shared_ptr<ItemCollectionEntity> LootGroup::RoolCollection(const std::function<float()>& rollSource) const
{
    std::vector<float> weights;
    for (const auto& entry : LootCollections) weights.push_back(entry.Density);
    const float r = rollSource ? rollSource() : Engine::Runtime::Current().SharedRandom().Value();
    const int index = RollWeighted(weights, r);
    return index < 0 ? nullptr : LootCollections[static_cast<std::size_t>(index)].Collection;
}

} // namespace Korrin::RPG::Items
