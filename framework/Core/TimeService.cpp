#include "framework/Core/TimeService.h"

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/TimeSpan.h"

namespace Korrin::Core {

std::size_t TimeService::InvokeAtKey::Hash::operator()(const InvokeAtKey& key) const
{
    auto callbackHash = std::hash<const void*>()(key.Callback.Receiver());
    return std::hash<std::string>()(std::to_string(key.InvokeAt.Ticks()) + "_" + std::to_string(callbackHash));
}

Engine::DateTime TimeService::GetCurrentTime() const { return Engine::Time::UtcNow(); }

void TimeService::OnWake()
{
    SingletonComponent<TimeService>::OnWake();
    _invokeAtData.clear();
    _nextDailyReset = GetNextDailyReset();
    StartCountdown();
}

Engine::DateTime TimeService::GetNextDailyReset()
{
    Engine::DateTime now = GetCurrentTime();
    if (_nextDailyReset >= now) return _nextDailyReset;
    _nextDailyReset = NextResetAfter(now);
    return _nextDailyReset;
}

Engine::DateTime TimeService::NextResetAfter(Engine::DateTime moment) const
{
    Engine::DateTime today = Engine::DateTime::SpecifyKind(moment.Date(), Engine::DateTimeKind::Utc);
    int hours = moment.Hour() < _midnightUTCHours ? _midnightUTCHours : _midnightUTCHours + 24;
    return today + Engine::TimeSpan::FromHours(hours);
}

float TimeService::GetSecondsToNextDailyResetFrom(Engine::DateTime moment) const
{
    return static_cast<float>((_nextDailyReset - moment).TotalSeconds());
}

bool TimeService::IsExpired(Engine::DateTime moment) const { return moment < GetCurrentTime(); }

void TimeService::InvokeAt(Engine::DateTime moment, Callback callback)
{
    if (!callback || moment <= GetCurrentTime()) return; // a moment already reached is dropped
    InvokeAtKey key{std::move(callback), moment};
    if (_invokeAtData.contains(key)) return;
    StartWait(key);
}

void TimeService::StartCountdown()
{
    if (_countdown.Entry()) StopRoutine(_countdown);
    _countdown = StartRoutine(Countdown(Engine::Ref<TimeService>(this)));
}

void TimeService::StartWait(const InvokeAtKey& key)
{
    auto handle = StartRoutine(Wait(Engine::Ref<TimeService>(this), key));
    if (!handle.IsRunning()) {
        _invokeAtData.erase(key);
        Engine::Log::Warning("[TimeService] Switched off: a scheduled callback can't wait for its moment.");
        return;
    }
    _invokeAtData[key] = handle;
}

// Waits on the wall clock itself, so a reset never fires before its moment, even when the UTC
// clock moves on its own (device clock changes, time spent asleep).
Engine::Routine TimeService::Countdown(Engine::Ref<TimeService> self)
{
    // It waits for the moment it started with, so a GetNextDailyReset call that moves the stored
    // reset on once it has passed (before this routine's turn in the frame) can't swallow it.
    TimeService* service = self.Get();
    while (self) {
        Engine::DateTime moment = service->_nextDailyReset;
        co_await Engine::WaitUntil{[moment] { return Engine::Time::UtcNow() >= moment; }};
        if (!self) co_return;
        self->OnCountdownOver();
    }
}

void TimeService::OnCountdownOver()
{
    // Move past the moment that fired, so one moment never fires twice (a reset reached exactly
    // is not "before now" and would otherwise stay stored).
    _nextDailyReset = NextResetAfter(GetCurrentTime());
    _onDayReseted.Raise();
}

Engine::Routine TimeService::Wait(Engine::Ref<TimeService> self, InvokeAtKey key)
{
    Engine::DateTime moment = key.InvokeAt;
    co_await Engine::WaitUntil{[moment] { return Engine::Time::UtcNow() >= moment; }};
    if (self) self->OnWaitOver(key);
}

void TimeService::OnWaitOver(const InvokeAtKey& key)
{
    _invokeAtData.erase(key);
    key.Callback();
}

void TimeService::OnApplicationPause(bool paused)
{
    if (paused) return;
    // Re-arm everything and catch up within the resume itself, so the first frame's updates
    // already see the new day and the moments passed while away (a missed reset fires once).
    if (Engine::Time::UtcNow() >= _nextDailyReset) OnCountdownOver();
    StartCountdown();
    std::vector<InvokeAtKey> keys;
    for (auto& [key, handle] : _invokeAtData) keys.push_back(key);
    for (const auto& key : keys) {
        auto it = _invokeAtData.find(key);
        if (it == _invokeAtData.end()) continue;
        StopRoutine(it->second);
        if (Engine::Time::UtcNow() >= key.InvokeAt) {
            OnWaitOver(key);
        } else {
            StartWait(key);
        }
    }
}

} // namespace Korrin::Core
