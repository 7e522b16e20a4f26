/*
 * Ends a chain of switchers: it shows its own object whatever the pawn is, and reports that object
 * to the completion before returning. Hide deactivates the same object.
 */
#pragma once

#include "engine/core/Ref.h"
#include "framework/RPG/Items/BaseItemGraphicsSwitcher.h"

namespace Korrin::RPG::Items {

// Always the one object.
class SelfItemGraphicsSwitcher : public BaseItemGraphicsSwitcher {
public:
    void SelectItemGraphics(ItemObjectPawn* /*pawn*/, const Completion& completion) override
    {
        if (auto* graphic = _graphic.Get()) graphic->SetActive(true);
        // Runs even without an object, so the caller still gets an answer, null in that case.
        if (completion) completion(_graphic.Get());
    }
    void Hide() override
    {
        if (auto* graphic = _graphic.Get()) graphic->SetActive(false);
    }

    Engine::Ref<Engine::GameObject> _graphic;
};

} // namespace Korrin::RPG::Items
