/*
 * Keeps a list of registered colliders and tests them pair by pair to find trigger contacts. Each
 * Simulate compares the new contacts with those of the step before and sends exits first, then
 * enters, to the components on both objects. Handlers may call back into Add and Remove, so the
 * loops walk copies and look pairs up again before notifying.
 */
#include "engine/core/PhysicsWorld.h"

#include <algorithm>

#include "engine/core/Collider.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace Engine {

PhysicsWorld::PhysicsWorld()
{
    if (auto* runtime = Runtime::TryCurrent()) _fixedStep = runtime->OnAfterFixedStep.SubscribeScoped([this] { Simulate(); });
}

PhysicsWorld& PhysicsWorld::Current() { return Runtime::Current().Global<PhysicsWorld>(); }

int PhysicsWorld::OverlapSphereNonAlloc(Vector3 center, float radius, std::span<Collider*> results, int layerMask) const
{
    size_t count = 0;
    for (Collider* c : _colliders) {
        if (count >= results.size()) break;
        // Layer 3 tests mask bit 8; the & 31 keeps the shift within an int's width.
        if ((layerMask & (1 << (c->Layer() & 31))) == 0) continue;
        if (c->OverlapsSphere(center, radius)) results[count++] = c;
    }
    return static_cast<int>(count);
}

void PhysicsWorld::Add(Collider* collider)
{
    if (std::find(_colliders.begin(), _colliders.end(), collider) == _colliders.end()) _colliders.push_back(collider);
}

void PhysicsWorld::Remove(Collider* collider)
{
    std::erase(_colliders, collider);
    // Forgetting the pairs here keeps stale pointers out of the next comparison, and is why no
    // exit follows.
    std::erase_if(_contacts, [collider](const Contact& c) { return c.a == collider || c.b == collider; });
}

void PhysicsWorld::Simulate()
{
    _scratch.clear();
    for (size_t i = 0; i < _colliders.size(); ++i)
        for (size_t j = i + 1; j < _colliders.size(); ++j) {
            Collider* a = _colliders[i];
            Collider* b = _colliders[j];
            if (!a->IsTrigger && !b->IsTrigger) continue;
            if (a->GetGameObject() == b->GetGameObject()) continue;
            // Ordering by address gives each pair one form, so the searches below match it
            // whatever the list order.
            if (a->Overlaps(*b)) _scratch.push_back(a < b ? Contact{a, b} : Contact{b, a});
        }
    // The new set is in place before a handler runs, so Remove edits this step's contacts. If A
    // touched B before and touches only C now, A-B exits and then A-C enters.
    auto previous = std::move(_contacts);
    _contacts = _scratch;
    // Handlers may switch colliders off (Remove edits _contacts); check each pair is still wanted.
    for (const Contact& c : previous)
        if (std::find(_contacts.begin(), _contacts.end(), c) == _contacts.end() &&
            std::find(_colliders.begin(), _colliders.end(), c.a) != _colliders.end() &&
            std::find(_colliders.begin(), _colliders.end(), c.b) != _colliders.end()) {
            Notify(c.a, c.b, false);
            Notify(c.b, c.a, false);
        }
    // A handler's Remove may erase from _contacts during the loop, so a copy is walked and the
    // second search skips pairs erased meanwhile.
    auto current = _contacts;
    for (const Contact& c : current)
        if (std::find(previous.begin(), previous.end(), c) == previous.end() &&
            std::find(_contacts.begin(), _contacts.end(), c) != _contacts.end()) {
            Notify(c.a, c.b, true);
            Notify(c.b, c.a, true);
        }
}

void PhysicsWorld::Notify(Collider* receiver, Collider* other, bool enter)
{
    // Colliders stay registered only while enabled, so registered pointers are live; an earlier
    // handler may have switched either off.
    auto& colliders = Current()._colliders;
    if (std::find(colliders.begin(), colliders.end(), receiver) == colliders.end() ||
        std::find(colliders.begin(), colliders.end(), other) == colliders.end())
        return;
    // Copied first, since a handler that adds a component could invalidate a loop over the live
    // list.
    std::vector<Component*> components;
    for (auto& c : receiver->GetGameObject()->Components()) components.push_back(c.get());
    for (Component* c : components) {
        if (!c->_live || c->IsDestroying()) continue;
        try {
            if (enter)
                c->OnTriggerEnter(other);
            else
                c->OnTriggerExit(other);
        } catch (...) {
            // A throwing handler is logged under its object's path and the remaining components
            // still get their call.
            Log::Exception(std::current_exception(), receiver->GetGameObject()->Path());
        }
    }
}

} // namespace Engine
