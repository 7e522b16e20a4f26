/*
 * Carries what listeners receive after an effect execution has set a base value; its pointers are
 * borrowed, not owned.
 */
#pragma once

#include "engine/core/Event.h"

namespace Korrin::RPG {

class RPGAttribute;
class RPGEffectSpecs;

struct RPGAttributeEffectExecutionData {
    RPGAttribute* Attribute = nullptr;
    float Value = 0;
    const RPGEffectSpecs* EffectSpecs = nullptr;
};

using RPGAttributeEffectExecutionDataEvent = Engine::Event<const RPGAttributeEffectExecutionData&>;

} // namespace Korrin::RPG
