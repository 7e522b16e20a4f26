/*
 * Plain copy of one speed modifier as it goes into a save record.
 */
#pragma once

#include <optional>
#include <string>

#include "engine/core/DateTime.h"

namespace Korrin::GameSpeed {

struct GameSpeedModifierSaveData {
    std::string ID;
    float Value = 0;
    std::optional<Engine::DateTime> Expire;
};

} // namespace Korrin::GameSpeed
