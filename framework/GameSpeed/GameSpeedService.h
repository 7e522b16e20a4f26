#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "framework/Core/ITimeService.h"
#include "framework/GameSpeed/GameSpeedModifier.h"
#include "framework/GameSpeed/IGameSpeedService.h"
#include "framework/GameSpeed/ModifierStackLimit.h"

namespace Korrin::GameSpeed {

// A ladder of speed steps, the player's step and a maximum raised by modifiers (each with an
// optional UTC expiry and a per-id stack limit). A model only: nothing applies the speed to
// the game clock.
class GameSpeedService final : public IGameSpeedService {
public:
    GameSpeedService(std::vector<float> speedValues, std::int32_t speedIndex, float minSpeed, float maxSpeed,
                     std::shared_ptr<const ModifierStackLimit> stackLimit, std::shared_ptr<const GameSpeedServiceSaveData> saveData,
                     std::shared_ptr<Core::ITimeService> timeService);
    ~GameSpeedService() override;

    Engine::Event<> OnSpeedLimitsChanged;
    float MinSpeed;

    float CurrentSpeed() const override;
    bool CanIncreaseSpeed() const override;
    bool CanDecreaseSpeed() const override;
    void IncreaseSpeed() override;
    void DecreaseSpeed() override;
    void IncreaseMaxSpeed(const std::string& identifier, float delta, std::optional<Engine::DateTime> until) override;
    GameSpeedServiceSaveData GetSaveData() const override;
    Engine::Event<float>& OnSpeedChanged() override { return _onSpeedChanged; }

    float MaxSpeed() const { return _maxSpeed; }
    std::int32_t SpeedIndex() const { return _speedIndex; }
    bool HasMaxSpeedModifier(const std::string& id) const { return GetSpeedModifierCount(id) > 0; }
    std::int32_t GetSpeedModifierCount(const std::string& id) const;

private:
    // False when refused.
    bool ApplyModifier(const std::string& id, float value, std::optional<Engine::DateTime> expire);
    void Expire(const std::shared_ptr<GameSpeedModifier>& modifier);
    void RecomputeMaxSpeed();
    void ValidateIndex();

    Engine::Event<float> _onSpeedChanged;
    std::shared_ptr<Core::ITimeService> _timeService;
    std::vector<float> _speedValues;
    std::int32_t _speedIndex = 0;
    float _baseMaxSpeed;
    float _maxSpeed;
    std::vector<std::shared_ptr<GameSpeedModifier>> _speedModifiers;
    std::shared_ptr<const ModifierStackLimit> _speedModifierStackLimit;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true); // for expiry callbacks
};

} // namespace Korrin::GameSpeed
