/*
 * Maps an item's rarity to a child switcher and falls back to a default when no usable entry
 * matches.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/RPG/ItemRarityEntity.h"
#include "framework/RPG/Items/BaseItemGraphicsSwitcher.h"

namespace Korrin::RPG::Items {

// The graphics of the item's rarity, else the default.
class RarityItemGraphicsSwitcher : public BaseItemGraphicsSwitcher {
public:
    struct RaritySwitcher {
        // Compared by pointer, so it must be the same object the item refers to, not an equal
        // copy; null stands for items without a rarity.
        std::shared_ptr<ItemRarityEntity> RarityEntity;
        Engine::Ref<BaseItemGraphicsSwitcher> Switcher;
    };

    void SelectItemGraphics(ItemObjectPawn* pawn, const Completion& completion) override;
    void Hide() override;

    // Searched in order; the first matching entry that has a switcher wins.
    std::vector<RaritySwitcher> _raritySwitchers;
    Engine::Ref<BaseItemGraphicsSwitcher> _defaultSwitcher;
};

} // namespace Korrin::RPG::Items
