/*
 * Lets other code read, step and save the game speed, and follow its changes, without knowing the
 * class behind it.
 */
#pragma once

#include <optional>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "framework/GameSpeed/GameSpeedServiceSaveData.h"

namespace Korrin::GameSpeed {

class IGameSpeedService {
public:
    virtual ~IGameSpeedService() = default;
    virtual float CurrentSpeed() const = 0;
    virtual bool CanIncreaseSpeed() const = 0;
    virtual bool CanDecreaseSpeed() const = 0;
    virtual void IncreaseSpeed() = 0;
    virtual void DecreaseSpeed() = 0;
    // An empty until means that the increase does not expire.
    virtual void IncreaseMaxSpeed(const std::string& identifier, float delta, std::optional<Engine::DateTime> until) = 0;
    virtual GameSpeedServiceSaveData GetSaveData() const = 0;
    virtual Engine::Event<float>& OnSpeedChanged() = 0;
};

} // namespace Korrin::GameSpeed
