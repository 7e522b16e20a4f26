#pragma once

#include <cstdint>

#include "framework/RPG/ModifierOperation.h"

namespace Korrin::RPG {

// One modifier's contribution to an aggregator; the caller keeps it to remove it later.
class AggregatorMod final {
public:
    AggregatorMod(float evaluatedMagnitude, ModifierOperation operation, std::int32_t stacks = 1)
        : EvaluatedMagnitude(evaluatedMagnitude), Operation(operation), Stacks(stacks)
    {
    }

    float EvaluatedMagnitude = 0;
    ModifierOperation Operation = ModifierOperation::Add;
    std::int32_t Stacks = 1;
};

} // namespace Korrin::RPG
