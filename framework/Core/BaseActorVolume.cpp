/*
 * Turns trigger events of single colliders into one OnEnter and one OnExit per actor by keeping a
 * count for each. An actor's count and the subscription to its state event begin and end together.
 * Trigger exits and switched-off bodies both go through Exit, so they lower the same count.
 */
#include "framework/Core/BaseActorVolume.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "framework/Core/Actor.h"

namespace Korrin::Core {

int BaseActorVolume::CountOf(Actor* actor) const
{
    // Looks up with find, since operator[] would add a zero entry and make AnyActor true.
    auto it = _counter.find(actor);
    return it == _counter.end() ? 0 : it->second;
}

void BaseActorVolume::OnTriggerEnter(Engine::Collider* other)
{
    if (!HasValidTag(other)) return;
    Actor* actor = GetActor(other);
    if (!actor) return;
    // With two colliders the count goes to 1, then 2, and only the first step subscribes and calls
    // OnEnter. On the way out, 1 returns early and 0 calls OnExit.
    if (++_counter[actor] != 1) return;
    actor->OnPhysicalVolumeStateChanged.Subscribe(Engine::Bind<&BaseActorVolume::OnActorVolumeStateChanged>(this));
    _subscribed.emplace_back(actor);
    OnEnter(actor);
}

void BaseActorVolume::OnTriggerExit(Engine::Collider* other)
{
    if (!HasValidTag(other)) return;
    if (Actor* actor = GetActor(other)) Exit(actor);
}

void BaseActorVolume::Exit(Actor* actor)
{
    auto it = _counter.find(actor);
    // An exit for an actor that isn't counted is ignored, such as one arriving after ForgetAll.
    if (it == _counter.end()) return;
    if (--it->second > 0) return;
    // The entry and subscription go before the hook, so OnExit already sees a count of 0 and
    // AnyActor without this actor.
    _counter.erase(it);
    Unsubscribe(actor);
    OnExit(actor);
}

void BaseActorVolume::OnActorVolumeStateChanged(Actor* actor, bool state)
{
    // Switching colliders off raises no trigger exit: one of the actor's colliders leaves here.
    if (!state) Exit(actor);
}

void BaseActorVolume::Unsubscribe(Actor* actor)
{
    auto it = std::find_if(_subscribed.begin(), _subscribed.end(), [actor](const Engine::Ref<Actor>& a) { return a.Get() == actor; });
    if (it == _subscribed.end()) return;
    if (*it) actor->OnPhysicalVolumeStateChanged.Unsubscribe(Engine::Bind<&BaseActorVolume::OnActorVolumeStateChanged>(this));
    _subscribed.erase(it);
}

void BaseActorVolume::ForgetAll()
{
    // The subscriptions go with the counts, so a later entry doesn't subscribe twice and a
    // destroyed volume is never called back.
    for (auto& actor : _subscribed)
        if (actor) actor->OnPhysicalVolumeStateChanged.Unsubscribe(Engine::Bind<&BaseActorVolume::OnActorVolumeStateChanged>(this));
    _subscribed.clear();
    _counter.clear();
}

void BaseActorVolume::OnDisable() { ForgetAll(); }

void BaseActorVolume::OnDestroy() { ForgetAll(); }

Actor* BaseActorVolume::GetActor(Engine::Collider* collider) const
{
    return collider && collider->GetGameObject() ? collider->GetGameObject()->GetComponentInParent<Actor>() : nullptr;
}

bool BaseActorVolume::HasValidTag(Engine::Collider* collider) const
{
    // With no tags set even a null collider passes, which is why GetActor checks for null itself.
    if (!ValidTags || ValidTags->empty()) return true;
    return collider && std::find(ValidTags->begin(), ValidTags->end(), collider->Tag()) != ValidTags->end();
}

} // namespace Korrin::Core
