/*
 * Save record of the speed service: its ladder index and its active modifiers.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "framework/GameSpeed/GameSpeedModifierSaveData.h"

namespace Korrin::GameSpeed {

struct GameSpeedServiceSaveData {
    std::int32_t SpeedIndex = 0;
    std::vector<GameSpeedModifierSaveData> SpeedModifiers;
};

} // namespace Korrin::GameSpeed
