#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace Korrin::Core {

class Pawn;

// Drives one pawn at a time. Possessing releases the old pawn first; none means release.
class BasePawnController : public Engine::Component {
public:
    Engine::Event<Pawn*> OnControlledPawnChanged; // the newly possessed pawn, or none

    Pawn* ControlledPawn() const { return _controlledPawn.Get(); }

    virtual void Possess(Pawn* pawn);

protected:
    virtual void OnBeforePawnUnpossessed(Pawn* /*pawn*/) {}
    virtual void OnPawnPossessed(Pawn* /*pawn*/) {}

private:
    Engine::Ref<Pawn> _controlledPawn;
};

} // namespace Korrin::Core
