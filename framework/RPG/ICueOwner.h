#pragma once

#include <vector>

#include "engine/core/Ref.h"

namespace Korrin::RPG {

class RPGCueNotify;

// Anything that owns cue objects: an effect instance, an ability instance.
class ICueOwner {
public:
    virtual ~ICueOwner() = default;
    virtual std::vector<Engine::Ref<RPGCueNotify>>& GetCues() = 0;
};

} // namespace Korrin::RPG
