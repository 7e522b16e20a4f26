#pragma once

#include <span>
#include <vector>

#include "engine/core/ScopedSubscription.h"
#include "engine/core/Vector3.h"

namespace Engine {

class Collider;

// The brute-force stand-in for a physics engine: the enabled colliders, overlap-sphere queries,
// and trigger enter/exit computed after every fixed step. One per runtime (Runtime::Global).
class PhysicsWorld final {
public:
    static constexpr int AllLayers = -1;

    PhysicsWorld();

    static PhysicsWorld& Current();

    // Colliders overlapping the sphere on the mask's layers, in enable order; writes at most
    // results.size() and returns the count. Allocates nothing.
    int OverlapSphereNonAlloc(Vector3 center, float radius, std::span<Collider*> results, int layerMask = AllLayers) const;

    // Pairs touching where at least one is a trigger: new pairs enter, parted pairs exit. A
    // collider switched off or destroyed leaves its pairs without an exit.
    void Simulate();

    void Add(Collider* collider);
    void Remove(Collider* collider);
    const std::vector<Collider*>& Colliders() const { return _colliders; }

private:
    struct Contact {
        Collider* a;
        Collider* b;
        bool operator==(const Contact&) const = default;
    };
    static void Notify(Collider* receiver, Collider* other, bool enter);

    std::vector<Collider*> _colliders;
    std::vector<Contact> _contacts;
    std::vector<Contact> _scratch;
    ScopedSubscription _fixedStep;
};

} // namespace Engine
