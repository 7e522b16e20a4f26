#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "framework/RPG/RPGTagEntity.h"

namespace Korrin::RPG {

// A tag became present (true) or absent (false).
struct RPGTagState {
    std::shared_ptr<RPGTagEntity> Tag;
    bool State = false;
};

using RPGTagStateEvent = Engine::Event<const RPGTagState&>;

} // namespace Korrin::RPG
