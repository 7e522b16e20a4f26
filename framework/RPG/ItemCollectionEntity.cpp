/*
 * Rolls loot from a list of recipes, either one pick by weight or a separate roll for each entry.
 * A caller can supply the rolls; otherwise they come from the shared random generator.
 */
#include "framework/RPG/ItemCollectionEntity.h"

#include "engine/core/Runtime.h"
#include "framework/RPG/LootGroup.h"

namespace Korrin::RPG::Items {

float ItemCollectionEntity::GetTotalDensity(const DensityMultiplier& multiplier) const
{
    // Chances 0.2 and 0.3 with a multiplier of 2 give 1.0.
    float total = 0;
    if (GenerateItemData)
        for (const auto& entry : *GenerateItemData) total += entry.Chance * (multiplier ? multiplier(entry) : 1.0f);
    return total;
}

std::vector<Items::GenerateItemData> ItemCollectionEntity::GenerateContent(const RollSource& rollSource) const
{
    std::vector<Items::GenerateItemData> content;
    if (!GenerateItemData || GenerateItemData->empty()) return content;
    auto roll = [&](const Items::GenerateItemData* entry) { return rollSource ? rollSource(entry) : Engine::Runtime::Current().SharedRandom().Value(); };
    if (UseChanceAsDensity) {
        std::vector<float> weights;
        for (const auto& entry : *GenerateItemData) weights.push_back(entry.Chance);
        const int index = RollWeighted(weights, roll(nullptr));
        content.push_back((*GenerateItemData)[static_cast<std::size_t>(index)]);
        return content;
    }
    for (const auto& entry : *GenerateItemData) {
        // With a chance of 0.25, a roll of 0.25 keeps the entry and 0.3 skips it.
        if (roll(&entry) > entry.Chance) continue;
        content.push_back(entry);
        // Earlier entries take precedence: a later one is rolled only if those before it failed.
        if (GenerateOneItem) break;
    }
    return content;
}

} // namespace Korrin::RPG::Items
