/*
 * Finds actors by runtime id and pawns by collider, and answers range queries. Register and
 * Unregister maintain the two maps, with collider entries only for pawns that opt in and have a
 * physical body. A range query lets physics gather colliders, turns them into pawns through the
 * collider map, filters them and can sort the result, so a pawn without registered colliders isn't
 * found by range.
 */
#include "framework/Core/ActorLocator.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/Core/Pawn.h"
#include "framework/Core/PhysicalBody.h"
#include "framework/Core/TransformComponent.h"

namespace Korrin::Core {

namespace {
bool Contains(const std::vector<std::string>& tags, const std::string& tag)
{
    return std::find(tags.begin(), tags.end(), tag) != tags.end();
}
} // namespace

// Register and Unregister both ask this, so the flag and the body should stay the same between the
// two calls, or collider entries are left behind.
bool ActorLocator::RegistersColliders(Actor* actor)
{
    return dynamic_cast<Pawn*>(actor) && actor->RegisterPhysicalBodyToActorLocator && actor->PhysicalBody();
}

void ActorLocator::Register(Actor* actor)
{
    if (!actor) return;
    // A new id gets an empty slot here. A slot that still holds another living actor is a clash,
    // which is logged before the newcomer takes over.
    auto& slot = _actorsRuntimeIDs[actor->RuntimeID()];
    if (slot && slot.Get() != actor)
        Engine::Log::Warning("[ActorLocator] Runtime id " + std::to_string(actor->RuntimeID()) + " is taken; " +
                             actor->GetGameObject()->Path() + " replaces " + slot->GetGameObject()->Path() + ".");
    slot = actor;
    if (!RegistersColliders(actor)) return;
    auto* pawn = static_cast<Pawn*>(actor);
    // Here the first pawn to claim a collider keeps it, unlike the id slot, where the last actor
    // wins.
    for (const auto& collider : actor->PhysicalBody()->Colliders())
        if (collider) _actorsColliders.try_emplace(collider.Get(), pawn);
}

void ActorLocator::Unregister(Actor* actor)
{
    if (!actor) return;
    auto it = _actorsRuntimeIDs.find(actor->RuntimeID());
    // Another actor may have taken over the id since, so only the actor's own slot or a dead one
    // is erased.
    if (it != _actorsRuntimeIDs.end() && (!it->second || it->second.Get() == actor)) _actorsRuntimeIDs.erase(it);
    if (!RegistersColliders(actor)) return;
    for (const auto& collider : actor->PhysicalBody()->Colliders()) {
        auto found = _actorsColliders.find(collider.Get());
        if (found != _actorsColliders.end() && found->second.Get() == actor) _actorsColliders.erase(found);
    }
}

Actor* ActorLocator::GetByRuntimeID(std::uint64_t id) const
{
    auto it = _actorsRuntimeIDs.find(id);
    return it == _actorsRuntimeIDs.end() ? nullptr : it->second.Get();
}

Pawn* ActorLocator::GetByCollider(const Engine::Collider* collider) const
{
    auto it = _actorsColliders.find(collider);
    return it == _actorsColliders.end() ? nullptr : it->second.Get();
}

Engine::Vector3 ActorLocator::PositionOf(Pawn* pawn)
{
    if (auto* transform = pawn->GetComponentFromLocator<TransformComponent>()) return transform->Position();
    return pawn->Transform().Position(); // every queried pawn should carry one; don't fail if not
}

// Returns how many pawns were written to the front of results; entries after that are left as they
// were. The search stops when results is full, so a short span gets the first matches that physics
// reported, not the nearest, even when sorted.
int ActorLocator::GetPawnsInRangeNonAlloc(Engine::Vector3 center, Engine::Vector3 forward, float range, std::span<Pawn*> results,
                                          int layerMask, float requiredDOT, float minRange, bool sortedByDistance,
                                          const std::vector<std::string>* requiredTags,
                                          const std::vector<std::string>* ignoredTags)
{
    // The member buffer is reused, so the next query on this locator overwrites these hits.
    int hits = Engine::PhysicsWorld::Current().OverlapSphereNonAlloc(center, range, _collidersInRange, layerMask);
    if (hits == 0) return 0;
    size_t taken = 0;
    for (int i = 0; i < hits && taken < results.size(); ++i) {
        Engine::Collider* collider = _collidersInRange[static_cast<size_t>(i)];
        Pawn* pawn = GetByCollider(collider);
        if (!pawn) continue;
        // Tags are read from the collider, not the pawn, so a pawn refused through one collider
        // can still be taken through another.
        if (requiredTags && !Contains(*requiredTags, collider->Tag())) continue;
        if (ignoredTags && Contains(*ignoredTags, collider->Tag())) continue;
        // A pawn with several colliders in the sphere is listed once.
        if (std::find(results.begin(), results.begin() + static_cast<std::ptrdiff_t>(taken), pawn) !=
            results.begin() + static_cast<std::ptrdiff_t>(taken))
            continue;
        Engine::Vector3 position = PositionOf(pawn);
        Engine::Vector3 offset = position - center;
        if (minRange > 0 && offset.SqrMagnitude() > minRange * minRange) continue;
        // The threshold is the lowest allowed cosine between forward and the direction to the
        // pawn: with a forward of length 1, 0.5 keeps pawns within 60 degrees. At -1 or below the
        // test is off.
        if (requiredDOT > -1) {
            float length = offset.Magnitude();
            // A pawn at the centre has no direction. The zero vector gives a dot of 0, so it
            // passes thresholds up to 0 and fails higher ones.
            Engine::Vector3 direction = length > 0.00001f ? offset * (1.0f / length) : Engine::Vector3::Zero();
            if (Engine::Vector3::Dot(forward, direction) < requiredDOT) continue;
        }
        results[taken++] = pawn;
    }
    if (sortedByDistance) SortByDistance(center, results, 0, static_cast<int>(taken));
    return static_cast<int>(taken);
}

// Sorts count pawns from startIndex, nearest first, in place. Squared distances give the same
// order without a square root.
void ActorLocator::SortByDistance(Engine::Vector3 center, std::span<Pawn*> pawns, int startIndex, int count)
{
    auto distance = [center](Pawn* pawn) { return (PositionOf(pawn) - center).SqrMagnitude(); };
    int low = startIndex;
    int high = startIndex + count - 1;
    // A range that reaches outside the span is left unsorted; a count of 0 puts high below low, so
    // the loop doesn't run.
    if (low < 0 || high >= static_cast<int>(pawns.size())) return;
    // Last element as pivot; recurse on the left part, iterate on the right.
    while (low < high) {
        float pivot = distance(pawns[static_cast<size_t>(high)]);
        // Pawns no farther than the pivot are moved before store. Distances 4, 1, 3 have pivot 3:
        // 1 moves to the front, giving 1, 4, 3 with store at 1, and the swap after the loop gives
        // 1, 3, 4.
        int store = low;
        for (int i = low; i < high; ++i)
            if (distance(pawns[static_cast<size_t>(i)]) <= pivot) std::swap(pawns[static_cast<size_t>(i)], pawns[static_cast<size_t>(store++)]);
        std::swap(pawns[static_cast<size_t>(store)], pawns[static_cast<size_t>(high)]);
        SortByDistance(center, pawns, low, store - low);
        low = store + 1;
    }
}

} // namespace Korrin::Core
