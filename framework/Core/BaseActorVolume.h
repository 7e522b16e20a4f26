#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/Core/ActorIntDictionary.h"
#include "framework/Core/BaseVolume.h"

namespace Korrin::Core {

class Actor;

// A trigger volume that counts each actor's colliders inside it, so an actor with several
// colliders enters once and leaves once. An actor whose body is switched off counts as one of
// its colliders leaving.
class BaseActorVolume : public BaseVolume {
public:
    bool AnyActor() const { return !_counter.empty(); }
    int CountOf(Actor* actor) const;

    // Set by the scene builder. None or empty: every tag.
    std::optional<std::vector<std::string>> ValidTags;

protected:
    virtual void OnEnter(Actor* /*actor*/) {}
    virtual void OnExit(Actor* /*actor*/) {}
    void OnTriggerEnter(Engine::Collider* other) override;
    void OnTriggerExit(Engine::Collider* other) override;
    virtual Actor* GetActor(Engine::Collider* collider) const;
    virtual bool HasValidTag(Engine::Collider* collider) const;
    // Forgets every actor inside, without exit hooks.
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Exit(Actor* actor);
    void OnActorVolumeStateChanged(Actor* actor, bool state);
    void Unsubscribe(Actor* actor);
    void ForgetAll();

    ActorIntDictionary _counter;
    std::vector<Engine::Ref<Actor>> _subscribed;
};

} // namespace Korrin::Core
