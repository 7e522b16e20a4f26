/*
 * Puts a list of template effects on a target actor and takes the lasting ones off again. Applying
 * builds a fresh instance from each template, with the new target filled in, so one container can
 * serve many targets. Those instances aren't remembered, which is why removal goes by tag.
 */
#include "framework/RPG/RPGEffectsContainer.h"

#include "framework/RPG/RPGEffectsComponent.h"
#include "framework/RPG/RPGEffectsContainerComponent.h"

namespace Korrin::RPG {

void RPGEffectsContainer::TryApplyEffects(Core::Actor* target) const
{
    auto* effects = target ? target->GetComponentFromLocator<RPGEffectsComponent>() : nullptr;
    if (!effects) return;
    for (const auto& specs : EffectsSpecs) {
        if (!specs) continue;
        // The result is ignored, so a refused effect doesn't stop the ones after it.
        effects->TryApplyEffect(std::make_shared<RPGEffectSpecs>(specs->EffectEntity, specs->Level, specs->Instigator(), target, specs->Source()));
    }
}

void RPGEffectsContainer::TryRemoveEffects(Core::Actor* target) const
{
    auto* effects = target ? target->GetComponentFromLocator<RPGEffectsComponent>() : nullptr;
    if (!effects) return;
    for (const auto& specs : EffectsSpecs) {
        if (!specs || !specs->EffectEntity) continue;
        const RPGEffectEntity& effect = *specs->EffectEntity;
        // An effect that isn't Infinite, or has no asset tag, is left on the target.
        if (effect.DurationPolicy == RPGEffectDurationPolicy::Infinite && !effect.Tags.AssetTags.empty())
            effects->RemoveEffectsWithAssetTag(effect.Tags.AssetTags.front());
    }
}

void RPGEffectsContainerComponent::TryApplyEffects(Core::Actor* target) const
{
    if (EffectsContainer) EffectsContainer->TryApplyEffects(target);
}

void RPGEffectsContainerComponent::TryRemoveEffets(Core::Actor* target) const
{
    if (EffectsContainer) EffectsContainer->TryRemoveEffects(target);
}

void RPGEffectsContainerComponent::SetContainer(std::vector<std::shared_ptr<RPGEffectSpecs>> specs)
{
    // A new container is made because the old one may be shared; other holders keep their list.
    EffectsContainer = std::make_shared<RPGEffectsContainer>();
    EffectsContainer->EffectsSpecs = std::move(specs);
}

void RPGEffectsContainerComponent::SetContainer(std::shared_ptr<RPGEffectSpecs> specs)
{
    SetContainer(std::vector<std::shared_ptr<RPGEffectSpecs>>{std::move(specs)});
}

} // namespace Korrin::RPG
