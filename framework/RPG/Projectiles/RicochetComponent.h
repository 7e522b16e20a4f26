#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Collider.h"
#include "engine/core/PhysicsWorld.h"
#include "engine/core/Ref.h"
#include "framework/Core/BaseActorComponent.h"
#include "framework/Core/Pawn.h"
#include "framework/Core/TransformComponent.h"
#include "framework/RPG/Projectiles/BaseProjectileMovementComponent.h"

namespace Korrin::RPG::Projectiles {

class ProjectileHitboxVolume;

// Turns the projectile after a hit towards the nearest other pawn in range ahead of it.
class RicochetComponent : public Core::BaseActorComponent {
public:
    static constexpr std::size_t TargetsBufferSize = 64;

    void Initialize() override;
    virtual bool CanTurnToNextTarget(Engine::Collider* collider) const;
    virtual void TurnToNextTarget(Engine::Collider* collider);
    int Turns() const { return _turns; }

    // Set by the scene builder.
    Engine::Ref<ProjectileHitboxVolume> _projectileHitboxVolume;
    Engine::Ref<Core::TransformComponent> _transformModule;
    Engine::Ref<BaseProjectileMovementComponent> _movementModule;
    bool _fixedHeight = true; // kept for content; not consulted
    float NextTargetMaxDistance = 8;
    // Minimum cosine between the projectile's forward and the direction to a candidate.
    float DotProduct = -1;

    std::vector<std::string> _ignoredTags;
    int layerMask = Engine::PhysicsWorld::AllLayers;

private:
    Engine::Transform& Moved() const { return _transformModule ? _transformModule->CachedTransform() : Transform(); }

    int _turns = 0;
    std::array<Core::Pawn*, TargetsBufferSize> _targets{};
};

} // namespace Korrin::RPG::Projectiles
