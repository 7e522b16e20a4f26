/*
 * Filters trigger contacts by tag and layer before they reach the projectile and the base volume.
 * The null check in OnTriggerEnter has to come first, because both filters dereference the
 * collider.
 */
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/Core/BaseActorVolume.h"
#include "framework/RPG/Projectiles/RPGProjectile.h"

namespace Korrin::RPG::Projectiles {

// The projectile's hit box: a contact that isn't ignored hits the projectile, then counts as the
// volume's contact.
class ProjectileHitboxVolume : public Core::BaseActorVolume {
public:
    virtual bool IsValidTargetLayer(Engine::Collider* collider) const
    {
        // The list holds plain layer numbers, not a bit mask like the one BounceComponent uses. An
        // empty list ignores nothing.
        return std::find(IgnoredLayers.begin(), IgnoredLayers.end(), collider->GetGameObject()->Layer) == IgnoredLayers.end();
    }
    bool IsValidTag(Engine::Collider* collider) const
    {
        return std::find(IgnoredTags.begin(), IgnoredTags.end(), collider->GetGameObject()->Tag) == IgnoredTags.end();
    }

    Engine::Ref<RPGProjectile> _projectile;
    std::vector<int> IgnoredLayers;
    std::vector<std::string> IgnoredTags;

protected:
    void OnTriggerEnter(Engine::Collider* other) override
    {
        if (!other || !IsValidTag(other) || !IsValidTargetLayer(other)) return;
        // Hit may remove the projectile, and the base volume still gets the contact afterwards.
        // Without a projectile only the hit is skipped.
        if (auto* projectile = _projectile.Get()) projectile->Hit(other);
        BaseActorVolume::OnTriggerEnter(other);
    }
};

} // namespace Korrin::RPG::Projectiles
