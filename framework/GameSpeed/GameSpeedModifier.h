#pragma once

#include <optional>
#include <string>

#include "engine/core/DateTime.h"

namespace Korrin::GameSpeed {

// Raises the maximum speed by Value while active; no expiry means for the whole process.
struct GameSpeedModifier {
    std::string ID;
    float Value = 0;
    std::optional<Engine::DateTime> Expire; // UTC
};

} // namespace Korrin::GameSpeed
