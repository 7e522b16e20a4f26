/*
 * Adds to an actor a single reference to its controller, from which possession is derived, so no
 * separate flag can disagree with it.
 */
#pragma once

#include "engine/core/Ref.h"
#include "framework/Core/Actor.h"

namespace Korrin::Core {

class BasePawnController;

// An actor a controller can possess.
class Pawn : public Actor {
public:
    BasePawnController* Controller() const { return _controller.Get(); }
    void SetController(BasePawnController* controller);
    bool IsPossessed() const { return static_cast<bool>(_controller); }

private:
    Engine::Ref<BasePawnController> _controller;
};

} // namespace Korrin::Core
