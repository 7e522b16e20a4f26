#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/RPG/Items/BaseItemGraphicsSwitcher.h"

namespace Korrin::RPG::Items {

// The graphics of the highest threshold the item's amount reaches.
class AmountItemGraphicsSwitcher : public BaseItemGraphicsSwitcher {
public:
    struct CountSwitcher {
        std::int32_t Amount = 0;
        Engine::Ref<BaseItemGraphicsSwitcher> Switcher;
    };

    void SelectItemGraphics(ItemObjectPawn* pawn, const Completion& completion) override;
    void Hide() override;

    std::vector<CountSwitcher> _countSwitchers;
};

} // namespace Korrin::RPG::Items
