#pragma once

#include "engine/core/Event.h"
#include "framework/Core/BaseActorVolume.h"

namespace Korrin::Core {

// A volume that tells listeners which actors enter and leave.
class TriggerActorVolume : public BaseActorVolume {
public:
    Engine::Event<Actor*> OnEnterAction;
    Engine::Event<Actor*> OnExitAction;

protected:
    void OnEnter(Actor* actor) override { OnEnterAction.Raise(actor); }
    void OnExit(Actor* actor) override { OnExitAction.Raise(actor); }
};

} // namespace Korrin::Core
