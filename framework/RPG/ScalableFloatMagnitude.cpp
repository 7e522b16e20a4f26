/*
 * Scales a curve-table value by Multiplier: a row value of 5 with Multiplier 2 gives 10. If Table
 * or Property is missing, the level has no effect.
 */
#include "framework/RPG/ScalableFloatMagnitude.h"

namespace Korrin::RPG {

float ScalableFloatMagnitude::Evaluate(int level) const
{
    if (!Table || !Property) return Multiplier;
    return Table->Evaluate(Property.get(), level) * Multiplier;
}

} // namespace Korrin::RPG
