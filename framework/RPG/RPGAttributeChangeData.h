#pragma once

#include "engine/core/Event.h"

namespace Korrin::RPG {

class RPGAttribute;

// The attribute tells its entity and its new value; OldValue is the value before the change.
struct RPGAttributeChangeData {
    RPGAttribute* Attribute = nullptr;
    float OldValue = 0;
};

using RPGAttributeChangeDataEvent = Engine::Event<const RPGAttributeChangeData&>;

} // namespace Korrin::RPG
