#pragma once

#include "engine/core/Component.h"

namespace Korrin::RPG::Items {

// A marker for scene objects that generate items; it does nothing itself.
class IItemGenerator : public Engine::Component {
protected:
    IItemGenerator() = default;
};

} // namespace Korrin::RPG::Items
