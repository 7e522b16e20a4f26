/*
 * Finds the surface normal with a short ray and hands the movement its new heading.
 */
#include "framework/RPG/Projectiles/BounceComponent.h"

namespace Korrin::RPG::Projectiles {

void BounceComponent::Bounce(Engine::Collider* collider)
{
    if (!collider) return;
    Engine::Transform& transform = _transformModule ? _transformModule->CachedTransform() : Transform();
    const Engine::Vector3 position = transform.Position();
    const Engine::Vector3 forward = transform.Forward().Normalized();
    const Engine::Vector3 p = collider->ClosestPoint(position);
    Engine::RaycastHit hit;
    // The ray starts one unit before the nearest surface point and ends one unit beyond it, so it
    // meets the face from the front. Heading (0.6, -0.8, 0) onto a floor with normal (0, 1, 0)
    // reflects to (0.6, 0.8, 0).
    const Engine::Vector3 direction =
        collider->Raycast(p - forward, forward, 2.0f, hit) ? Engine::Vector3::Reflect(forward, hit.Normal) : -forward;
    if (auto* movement = _movementModule.Get()) movement->Rotate(Engine::Quaternion::LookRotation(direction, Engine::Vector3::Up()));
    ++_bounces;
}

} // namespace Korrin::RPG::Projectiles
