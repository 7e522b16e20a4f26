/*
 * Forwards a selection to a randomly drawn child switcher. The draw is repeated at each call, so
 * the same pawn may look different the next time.
 */
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "framework/RPG/Items/BaseItemGraphicsSwitcher.h"

namespace Korrin::RPG::Items {

// One variant picked at random.
class RandomItemGraphicsSwitcher : public BaseItemGraphicsSwitcher {
public:
    void SelectItemGraphics(ItemObjectPawn* pawn, const Completion& completion) override;
    void Hide() override;

    // The draw is by index, so a variant listed twice gets two chances.
    std::vector<Engine::Ref<BaseItemGraphicsSwitcher>> _graphicVariants;
};

} // namespace Korrin::RPG::Items
