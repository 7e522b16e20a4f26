#pragma once

#include <memory>

#include "framework/GameSpeed/GameSpeedServiceSaveData.h"

namespace Korrin::GameSpeed {

// Where a saved game-speed record would come from; nothing in this game implements it.
class IGameSpeedSaveProvider {
public:
    virtual ~IGameSpeedSaveProvider() = default;
    virtual std::shared_ptr<GameSpeedServiceSaveData> GetGameSpeedSaveData() = 0;
};

} // namespace Korrin::GameSpeed
