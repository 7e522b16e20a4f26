#pragma once

#include <memory>

#include "framework/RPG/RPGAttributeEntity.h"
#include "framework/RPG/ScalableFloatMagnitude.h"

namespace Korrin::RPG {

class RPGEffectSpecs;

enum class AttributeSource { Source = 0, Target = 1 };
enum class AttributeCalculationType { CurrentValue = 0, BaseValue = 1, BonusValue = 2 };

// Which actor's attribute feeds the magnitude: the effect's instigator or its target.
struct BackingAttribute {
    std::shared_ptr<RPGAttributeEntity> Attribute;
    RPG::AttributeSource AttributeSource = RPG::AttributeSource::Source;
};

// (attribute + pre-add) x coefficient + post-add, every part at the effect's level.
class AttributeBasedMagnitude final {
public:
    float Evaluate(const RPGEffectSpecs& specs) const;

    ScalableFloatMagnitude Coeficient;
    ScalableFloatMagnitude PreMultiplyAdditiveValue;
    ScalableFloatMagnitude PostMultiplyAdditiveValue;
    RPG::BackingAttribute BackingAttribute;
    RPG::AttributeCalculationType AttributeCalculationType = AttributeCalculationType::CurrentValue;

private:
    float AttributeValue(const RPGEffectSpecs& specs) const;
};

} // namespace Korrin::RPG
