#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Collider.h"
#include "engine/core/PhysicsWorld.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace Korrin::Core {

class Actor;
class Pawn;

// A scene's registry of actors by runtime id and of pawns by collider, with a range query that
// allocates nothing (one 1,024-collider buffer, made with the locator).
class ActorLocator final {
public:
    static constexpr size_t ColliderBufferSize = 1024;

    void Register(Actor* actor);
    void Unregister(Actor* actor);
    Actor* GetByRuntimeID(std::uint64_t id) const;
    Pawn* GetByCollider(const Engine::Collider* collider) const;

    // Pawns with a registered collider in the sphere, each once, filtered by tags, distance and
    // direction; at most results.size(). Returns the count written.
    int GetPawnsInRangeNonAlloc(Engine::Vector3 center, Engine::Vector3 forward, float range, std::span<Pawn*> results,
                                int layerMask = Engine::PhysicsWorld::AllLayers, float requiredDOT = -1.0f, float minRange = 0.0f,
                                bool sortedByDistance = false, const std::vector<std::string>* requiredTags = nullptr,
                                const std::vector<std::string>* ignoredTags = nullptr);
    // Quicksort of [startIndex, startIndex + count) by squared distance from center.
    static void SortByDistance(Engine::Vector3 center, std::span<Pawn*> pawns, int startIndex, int count);

private:
    static bool RegistersColliders(Actor* actor);
    static Engine::Vector3 PositionOf(Pawn* pawn);

    std::unordered_map<std::uint64_t, Engine::Ref<Actor>> _actorsRuntimeIDs;
    std::unordered_map<const Engine::Collider*, Engine::Ref<Pawn>> _actorsColliders;
    std::array<Engine::Collider*, ColliderBufferSize> _collidersInRange{};
};

} // namespace Korrin::Core
