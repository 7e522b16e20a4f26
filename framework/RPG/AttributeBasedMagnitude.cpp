/*
 * Turns one actor's attribute into an effect magnitude. Evaluate reads the attribute through
 * AttributeValue and then applies the three scaled parts, all taken at the level in the specs.
 */
#include "framework/RPG/AttributeBasedMagnitude.h"

#include "framework/Core/Actor.h"
#include "framework/RPG/RPGAttributesComponent.h"
#include "framework/RPG/RPGEffectSpecs.h"

namespace Korrin::RPG {

// A missing attribute, actor or attributes component counts as 0 and raises no error.
float AttributeBasedMagnitude::AttributeValue(const RPGEffectSpecs& specs) const
{
    const RPGAttributeEntity* attribute = BackingAttribute.Attribute.get();
    if (!attribute) return 0.0f;
    Core::Actor* actor = BackingAttribute.AttributeSource == AttributeSource::Source ? specs.Instigator() : specs.Target();
    auto* attributes = actor ? actor->GetComponentFromLocator<RPGAttributesComponent>() : nullptr;
    if (!attributes) return 0.0f;
    switch (AttributeCalculationType) {
    case AttributeCalculationType::CurrentValue: return attributes->GetCurrentValue(attribute);
    case AttributeCalculationType::BaseValue: return attributes->GetBaseValue(attribute);
    case AttributeCalculationType::BonusValue: return attributes->GetBonusValue(attribute);
    }
    return 0.0f;
}

float AttributeBasedMagnitude::Evaluate(const RPGEffectSpecs& specs) const
{
    const int level = specs.Level;
    // With attribute 10, pre-add 2, coefficient 1.5 and post-add 3 this gives 12 x 1.5 + 3 = 21. A
    // missing attribute still gives 2 x 1.5 + 3 = 6, not 0.
    return (AttributeValue(specs) + PreMultiplyAdditiveValue.Evaluate(level)) * Coeficient.Evaluate(level) +
           PostMultiplyAdditiveValue.Evaluate(level);
}

} // namespace Korrin::RPG
