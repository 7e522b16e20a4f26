#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "framework/Core/Actor.h"
#include "framework/RPG/ICueOwner.h"

namespace Korrin::RPG {

// What a cue event tells its cue objects. Effects fill only Instigator and Context; the
// magnitudes, levels and normal are carried for cue objects that want them.
class RPGCueParameters final {
public:
    float NormalizedMagnitude = 0;
    float RawMagnitude = 0;
    std::int32_t EffectLevel = 0;
    std::int32_t AbilityLevel = 0;
    Engine::Vector3 Location;
    Engine::Quaternion Rotation = Engine::Quaternion::Identity();
    Engine::Vector3 Normal;
    Engine::Ref<Core::Actor> Instigator;
    std::shared_ptr<ICueOwner> Context;
};

} // namespace Korrin::RPG
