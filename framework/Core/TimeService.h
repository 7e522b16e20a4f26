#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "framework/Architecture/SingletonComponent.h"
#include "framework/Core/ITimeService.h"

namespace Korrin::Core {

// The wall clock of the game. Waits follow the UTC clock, unaffected by the time scale, and are
// re-armed when the application resumes, so a reset or a moment passed in the background is
// caught up once.
class TimeService final : public Architecture::SingletonComponent<TimeService>, public ITimeService {
public:
    struct InvokeAtKey {
        Engine::Delegate<void()> Callback;
        Engine::DateTime InvokeAt;

        bool operator==(const InvokeAtKey& other) const { return Callback == other.Callback && InvokeAt == other.InvokeAt; }
        struct Hash {
            std::size_t operator()(const InvokeAtKey& key) const;
        };
    };

    Engine::Event<>& OnDayReseted() override { return _onDayReseted; }
    Engine::DateTime GetDayResetTime() const override { return _nextDailyReset; }
    Engine::DateTime GetCurrentTime() const override;
    void InvokeAt(Engine::DateTime moment, Callback callback) override;

    // Recomputes the next reset when the stored one has passed, and returns it.
    Engine::DateTime GetNextDailyReset();
    float GetSecondsToNextDailyResetFrom(Engine::DateTime moment) const;
    bool IsExpired(Engine::DateTime moment) const;
    size_t PendingInvokeCount() const { return _invokeAtData.size(); }

    // Set by the scene builder.
    std::int32_t _midnightUTCHours = 0; // UTC hour of the daily reset

protected:
    void OnWake() override;
    void OnApplicationPause(bool paused) override;

private:
    // The first reset moment strictly after the given one.
    Engine::DateTime NextResetAfter(Engine::DateTime moment) const;
    void StartCountdown();
    void StartWait(const InvokeAtKey& key);
    static Engine::Routine Countdown(Engine::Ref<TimeService> self);
    static Engine::Routine Wait(Engine::Ref<TimeService> self, InvokeAtKey key);
    void OnCountdownOver();
    void OnWaitOver(const InvokeAtKey& key);

    Engine::Event<> _onDayReseted;
    Engine::DateTime _nextDailyReset = Engine::DateTime::MinValue();
    Engine::RoutineHandle _countdown;
    std::unordered_map<InvokeAtKey, Engine::RoutineHandle, InvokeAtKey::Hash> _invokeAtData;
};

} // namespace Korrin::Core
