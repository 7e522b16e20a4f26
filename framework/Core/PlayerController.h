#pragma once

#include "framework/Core/BasePawnController.h"

namespace Korrin::Core {

// Marks a local player's controller. Player controllers are cloned from a template by the
// players manager, so a subclass with set-up fields overrides CloneTo.
class PlayerController : public BasePawnController {
protected:
    Engine::Component* CloneTo(Engine::GameObject& clone) const override;
};

} // namespace Korrin::Core
