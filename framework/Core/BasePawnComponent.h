#pragma once

#include "framework/Core/BaseActorComponent.h"
#include "framework/Core/Pawn.h"

namespace Korrin::Core {

// An actor component that belongs to a pawn.
class BasePawnComponent : public BaseActorComponent {
public:
    Core::Pawn* Pawn() const { return dynamic_cast<Core::Pawn*>(Actor()); }
};

} // namespace Korrin::Core
