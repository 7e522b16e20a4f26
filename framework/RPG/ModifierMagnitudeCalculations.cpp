/*
 * Turns an effect instance into a single number, with CalculationType deciding which source is
 * asked. Custom calculations write their result into an Output, which Evaluate unwraps into a
 * plain float.
 */
#include "framework/RPG/ModifierMagnitudeCalculations.h"

#include "framework/RPG/RPGEffectSpecs.h"

namespace Korrin::RPG {

float BaseRPGEffectCustomCalculation::Evaluate(const RPGEffectSpecs& specs)
{
    Output output;
    Execute(Parameters{&specs}, output);
    return output.Value;
}

float ModifierMagnitudeCalculations::Evaluate(const RPGEffectSpecs& specs) const
{
    switch (CalculationType) {
    case MMCCalculationType::ScalableFloat: return ScalableFloatMagnitude.Evaluate(specs.Level);
    case MMCCalculationType::AttributeBased: return AttributeBasedMagnitude.Evaluate(specs);
    // A custom type without a calculation object counts as 0.
    case MMCCalculationType::CustomCalculation: return CustomCalculation ? CustomCalculation->Evaluate(specs) : 0.0f;
    case MMCCalculationType::SetByCaller: return specs.GetCallerValue(DataTag.get());
    }
    // Reached only when CalculationType holds a value outside the enumerators, for example one
    // cast from an integer.
    return 0.0f;
}

} // namespace Korrin::RPG
