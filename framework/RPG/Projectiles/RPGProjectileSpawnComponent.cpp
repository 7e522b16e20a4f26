/*
 * Resolves a tag to a projectile definition and asks the scene's pool for a matching object, which
 * is placed before the caller gets it. Preinitialize has to run first: until then both references
 * are null and a request ends with a null projectile. The two early failures call the completion
 * before CreateProjectileAsync returns, so callers must be ready for it to run inside their own
 * call.
 */
#include "framework/RPG/Projectiles/RPGProjectileSpawnComponent.h"

#include "framework/RPG/Projectiles/RPGProjectilesObjectPool.h"
#include "framework/RPG/RPGGameDatabase.h"

namespace Korrin::RPG::Projectiles {

void RPGProjectileSpawnComponent::Preinitialize()
{
    BaseActorComponent::Preinitialize();
    _database = GetReference<RPGGameDatabase>(Scope::Application);
    _projectilesPool = GetReference<RPGProjectilesObjectPool>(Scope::Scene);
}

void RPGProjectileSpawnComponent::CreateProjectileAsync(const RPGTagEntity* tag, const RPGCueParameters& parameters,
                                                        std::function<void(RPGProjectile*)> completion)
{
    auto finish = [&completion](RPGProjectile* projectile) {
        if (completion) completion(projectile);
    };
    auto definition = tag && _database ? _database->GetProjectileByTagEntityID(tag->ID()) : nullptr;
    if (!definition) {
        LogWarning("[RPGProjectileSpawnComponent] no projectile for the tag " + (tag ? tag->Name : std::string("(none)")) + ".");
        finish(nullptr);
        return;
    }
    if (!_projectilesPool) {
        LogError("[RPGProjectileSpawnComponent] no projectile pool in the scene.");
        finish(nullptr);
        return;
    }
    // Copied out because parameters is only a reference and may be gone by the time the pool calls
    // back; the lambda captures these values and its own copy of completion.
    const Engine::Vector3 location = parameters.Location;
    const Engine::Quaternion rotation = parameters.Rotation;
    _projectilesPool->GetObjectAsync(definition, nullptr, [completion, location, rotation](RPGProjectile* projectile) {
        if (projectile) {
            projectile->Transform().SetPosition(location);
            projectile->Transform().SetRotation(rotation);
        }
        if (completion) completion(projectile);
    });
}

} // namespace Korrin::RPG::Projectiles
