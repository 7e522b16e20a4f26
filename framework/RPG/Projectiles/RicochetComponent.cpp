/*
 * Picks a new heading for a projectile after a hit by searching for pawns around it and rotating
 * its movement component towards one of them. Initialize copies the hit box's ignored layers and
 * tags into the search filter, so later changes to the hit box do not reach the search until it
 * runs again. CanTurnToNextTarget and TurnToNextTarget are independent, and the caller has to ask
 * the first before using the second.
 */
#include "framework/RPG/Projectiles/RicochetComponent.h"

#include <span>

#include "framework/Core/ActorLocator.h"
#include "framework/Core/Scene.h"
#include "framework/RPG/Projectiles/ProjectileHitboxVolume.h"

namespace Korrin::RPG::Projectiles {

void RicochetComponent::Initialize()
{
    BaseActorComponent::Initialize();
    layerMask = Engine::PhysicsWorld::AllLayers;
    _ignoredTags.clear();
    if (auto* hitbox = _projectileHitboxVolume.Get()) {
        // Each ignored layer clears its bit: layer 3 removes 1 << 3, or 8, from the mask. Numbers
        // outside 0 to 31 have no bit in it and are skipped.
        for (int layer : hitbox->IgnoredLayers)
            if (layer >= 0 && layer < 32) layerMask &= ~(1 << layer);
        _ignoredTags = hitbox->IgnoredTags;
    }
}

bool RicochetComponent::CanTurnToNextTarget(Engine::Collider* collider) const
{
    auto* hitbox = _projectileHitboxVolume.Get();
    if (!hitbox) return true;
    return collider && hitbox->IsValidTag(collider) && hitbox->IsValidTargetLayer(collider);
}

void RicochetComponent::TurnToNextTarget(Engine::Collider* collider)
{
    Core::Scene* scene = Core::Scene::Instance();
    if (!scene) return;
    Core::ActorLocator& locator = scene->ActorLocator();
    const Engine::Vector3 position = Moved().Position();
    const int found = locator.GetPawnsInRangeNonAlloc(position, Moved().Forward(), NextTargetMaxDistance, std::span<Core::Pawn*>(_targets),
                                                      layerMask, DotProduct, 0.0f, true, nullptr, &_ignoredTags);
    if (found <= 0) return;
    Core::Pawn* hitPawn = collider ? locator.GetByCollider(collider) : nullptr;
    // The collider may sit on a child object that the locator does not know, so its parents are
    // searched too.
    if (!hitPawn && collider) hitPawn = collider->GetGameObject()->GetComponentInParent<Core::Pawn>();
    for (int i = 0; i < found; ++i) {
        Core::Pawn* pawn = _targets[static_cast<std::size_t>(i)];
        // The pawn just hit is usually still in range and must not be chosen again.
        if (!pawn || pawn == hitPawn) continue;
        auto* transform = pawn->GetComponentFromLocator<Core::TransformComponent>();
        if (!transform) continue;
        if (auto* movement = _movementModule.Get())
            movement->Rotate(Engine::Quaternion::LookRotation(transform->Position() - position, Engine::Vector3::Up()));
        ++_turns;
        return;
    }
}

} // namespace Korrin::RPG::Projectiles
