#pragma once

#include "engine/core/Event.h"
#include "framework/Core/BaseActorVolume.h"
#include "framework/RPG/ItemObjectPawn.h"

namespace Korrin::RPG::Items {

using ItemPawnVantorEvent = Engine::Event<ItemObjectPawn*>;

// A pick-up volume: raises its events for item pawns only, on an actor's first contact and when
// its last contact ends.
class ItemPawnVolume : public Core::BaseActorVolume {
public:
    ItemPawnVantorEvent OnItemEnter;
    ItemPawnVantorEvent OnItemExit;

protected:
    void OnEnter(Core::Actor* actor) override;
    void OnExit(Core::Actor* actor) override;
};

} // namespace Korrin::RPG::Items
