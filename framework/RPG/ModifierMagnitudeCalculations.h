#pragma once

#include <memory>

#include "framework/RPG/AttributeBasedMagnitude.h"
#include "framework/RPG/BaseRPGEffectCustomCalculation.h"
#include "framework/RPG/RPGTagEntity.h"
#include "framework/RPG/ScalableFloatMagnitude.h"

namespace Korrin::RPG {

class RPGEffectSpecs;

enum class MMCCalculationType { ScalableFloat = 0, AttributeBased = 1, CustomCalculation = 2, SetByCaller = 3 };

// Every number an effect needs, evaluated against the effect instance being applied.
class ModifierMagnitudeCalculations final {
public:
    float Evaluate(const RPGEffectSpecs& specs) const;

    MMCCalculationType CalculationType = MMCCalculationType::ScalableFloat;
    RPG::ScalableFloatMagnitude ScalableFloatMagnitude;
    RPG::AttributeBasedMagnitude AttributeBasedMagnitude;
    std::shared_ptr<BaseRPGEffectCustomCalculation> CustomCalculation;
    std::shared_ptr<RPGTagEntity> DataTag; // the key of a caller-set value
};

} // namespace Korrin::RPG
