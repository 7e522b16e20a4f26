#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "framework/RPG/ItemObjectPawn.h"

namespace Korrin::RPG::Items {

// Chooses the scene object an item is shown by.
class BaseItemGraphicsSwitcher : public Engine::Component {
public:
    using Completion = std::function<void(Engine::GameObject*)>;
    virtual void SelectItemGraphics(ItemObjectPawn* pawn, const Completion& completion) = 0;
    virtual void Hide() = 0;
};

} // namespace Korrin::RPG::Items
