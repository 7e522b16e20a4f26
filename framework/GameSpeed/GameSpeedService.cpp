/*
 * Keeps an index into a ladder of speeds and a maximum computed from a base plus the active
 * modifiers. A new modifier changes the maximum and, if it has an expiry, books a callback with
 * the time service; when that fires, the modifier goes, the maximum is recomputed and the index
 * steps down to fit. The step methods check only the ends of the ladder, so callers ask
 * CanIncreaseSpeed or CanDecreaseSpeed first.
 */
#include "framework/GameSpeed/GameSpeedService.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "framework/Saves/SaveSystem.h"

namespace Korrin::GameSpeed {

GameSpeedService::GameSpeedService(std::vector<float> speedValues, std::int32_t speedIndex, float minSpeed, float maxSpeed,
                                   std::shared_ptr<const ModifierStackLimit> stackLimit,
                                   std::shared_ptr<const GameSpeedServiceSaveData> saveData,
                                   std::shared_ptr<Core::ITimeService> timeService)
    : MinSpeed(minSpeed),
      _timeService(std::move(timeService)),
      _speedValues(std::move(speedValues)),
      _baseMaxSpeed(maxSpeed),
      _maxSpeed(maxSpeed),
      _speedModifierStackLimit(std::move(stackLimit))
{
    if (saveData) {
        // The higher index wins: start 0 and saved 2 give 2, start 3 and saved 2 give 3.
        _speedIndex = std::max(speedIndex, saveData->SpeedIndex);
        // Restored modifiers pass the same checks as new ones, so those past their expiry or over
        // the stack limit are dropped.
        for (const auto& saved : saveData->SpeedModifiers) ApplyModifier(saved.ID, saved.Value, saved.Expire);
    } else {
        _speedIndex = speedIndex;
    }
    // A start index off the ladder would make every read of the current step invalid.
    if (!_speedValues.empty()) _speedIndex = std::clamp(_speedIndex, 0, static_cast<std::int32_t>(_speedValues.size()) - 1);
    // Runs after the modifiers are restored, so a step that they still allow is kept.
    ValidateIndex();
}

// Booked expiry callbacks test this flag before they touch the service.
GameSpeedService::~GameSpeedService() { *_alive = false; }

float GameSpeedService::CurrentSpeed() const
{
    if (_speedValues.empty()) return 1.0f;
    return _speedValues[static_cast<size_t>(_speedIndex)];
}

bool GameSpeedService::CanIncreaseSpeed() const
{
    // With steps 1, 2, 3 and a maximum of 2.5, index 0 may go up to 2, but index 1 may not go up
    // to 3.
    const auto next = static_cast<size_t>(_speedIndex) + 1;
    return next < _speedValues.size() && _speedValues[next] <= _maxSpeed;
}

bool GameSpeedService::CanDecreaseSpeed() const
{
    return _speedIndex > 0 && _speedValues[static_cast<size_t>(_speedIndex) - 1] >= MinSpeed;
}

void GameSpeedService::IncreaseSpeed()
{
    if (static_cast<size_t>(_speedIndex) + 1 >= _speedValues.size()) return;
    ++_speedIndex;
    _onSpeedChanged.Raise(CurrentSpeed());
}

void GameSpeedService::DecreaseSpeed()
{
    if (_speedIndex <= 0) return;
    --_speedIndex;
    _onSpeedChanged.Raise(CurrentSpeed());
}

void GameSpeedService::IncreaseMaxSpeed(const std::string& identifier, float delta, std::optional<Engine::DateTime> until)
{
    ApplyModifier(identifier, delta, until);
}

std::int32_t GameSpeedService::GetSpeedModifierCount(const std::string& id) const
{
    return static_cast<std::int32_t>(std::count_if(_speedModifiers.begin(), _speedModifiers.end(),
                                                   [&id](const auto& m) { return m->ID == id; }));
}

bool GameSpeedService::ApplyModifier(const std::string& id, float value, std::optional<Engine::DateTime> expire)
{
    if (expire) {
        // Without a clock the modifier could never end: refuse it rather than keep it for ever.
        if (!_timeService) {
            Engine::Log::Error("GameSpeedService: modifier '" + id + "' has an expiry but no time service is registered");
            return false;
        }
        // An expiry equal to the current time is still accepted; only one already passed is
        // refused.
        if (_timeService->GetCurrentTime() > *expire) return false;
    }
    // A limit of 2 admits the first and second modifier of an id and refuses the third.
    if (_speedModifierStackLimit)
        if (auto it = _speedModifierStackLimit->find(id); it != _speedModifierStackLimit->end() && GetSpeedModifierCount(id) >= it->second)
            return false;
    // Shared so that the callback can point at this very modifier, even among others with the same
    // id and value.
    auto modifier = std::make_shared<GameSpeedModifier>(GameSpeedModifier{id, value, expire});
    _speedModifiers.push_back(modifier);
    RecomputeMaxSpeed();
    OnSpeedLimitsChanged.Raise();
    Saves::SaveSystem::Save(false);
    if (expire) {
        // Weak references let a booked callback outlive both the service and the modifier: it does
        // nothing once either is gone.
        std::weak_ptr<bool> alive = _alive;
        std::weak_ptr<GameSpeedModifier> weak = modifier;
        _timeService->InvokeAt(*expire, Core::ITimeService::Callback::FromFunction([this, alive, weak] {
            auto live = alive.lock();
            auto expired = weak.lock();
            if (live && *live && expired) Expire(expired);
        }));
    }
    return true;
}

void GameSpeedService::Expire(const std::shared_ptr<GameSpeedModifier>& modifier)
{
    // Compares pointers, not contents, so of two modifiers with the same id only the expired one
    // goes.
    auto it = std::find(_speedModifiers.begin(), _speedModifiers.end(), modifier);
    if (it == _speedModifiers.end()) return;
    _speedModifiers.erase(it);
    RecomputeMaxSpeed();
    OnSpeedLimitsChanged.Raise();
    // Needs the maximum recomputed above. With steps 1, 2, 3, a base of 2 and a modifier of 1
    // expiring at index 2, the maximum falls from 3 to 2 and the index to 1.
    ValidateIndex();
}

// From the base and the active modifiers each time, so adding and removing never drifts.
void GameSpeedService::RecomputeMaxSpeed()
{
    double max = _baseMaxSpeed;
    for (const auto& modifier : _speedModifiers) max += modifier->Value;
    _maxSpeed = static_cast<float>(max);
}

// Each step down raises the speed event. It stops early when the next lower step would be below
// MinSpeed or there is none, and the speed then stays above the maximum.
void GameSpeedService::ValidateIndex()
{
    while (!_speedValues.empty() && CurrentSpeed() > _maxSpeed && CanDecreaseSpeed()) DecreaseSpeed();
}

GameSpeedServiceSaveData GameSpeedService::GetSaveData() const
{
    GameSpeedServiceSaveData data;
    data.SpeedIndex = _speedIndex;
    for (const auto& m : _speedModifiers) data.SpeedModifiers.push_back({m->ID, m->Value, m->Expire});
    return data;
}

} // namespace Korrin::GameSpeed
