#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/IDisposable.h"
#include "engine/core/ScopedSubscription.h"
#include "framework/Analytics/AnalyticsService.h"
#include "game/Analytics/IAnalyticsCounter.h"

namespace DragRacing::Analytics {

// The game's analytics: one operation per game event, each sending its exact event and
// parameter names, and eight persistent counters that travel in the shared save. Every number
// goes as a 64-bit integer parameter, every text as a string parameter.
class AnalyticsService : public Korrin::Analytics::AnalyticsService, public IAnalyticsCounter, public Engine::IDisposable {
public:
    using CounterMap = std::map<CounterID, std::int32_t>;

    explicit AnalyticsService(LoggerList loggers = {}, CounterMap counters = {});
    ~AnalyticsService() override;

    const CounterMap& Counters() const { return _counters; }
    std::int32_t IncreaseCountValue(CounterID counter, std::int32_t increment) override;
    bool TryGetCountValue(CounterID counter, std::int32_t& value) const override;

    virtual void LogRaceStarted(const std::string& raceName);
    virtual void LogRaceStartMinigameResult(const std::string& raceName, const std::string& minigameResult);
    virtual void LogShiftPerformed(const std::string& raceName, std::int32_t fromGear, const std::string& shiftResult,
                                   const std::string& carName, std::int32_t fromRPM, std::int32_t direction);
    virtual void LogRaceWon(const std::string& raceName, const std::string& carName, std::int64_t raceTimeMs);
    virtual void LogRaceLost(const std::string& raceName, const std::string& carName, std::int64_t raceTimeMs);
    virtual void LogPackBought(const std::string& packId, std::int32_t priceIndex);
    virtual void LogOfferBought(const std::string& offerId);
    virtual void LogUpgradeBought(const std::string& category, std::int32_t upgradeLevel, std::int32_t priceIndex);
    virtual void LogPartEquipped(const std::string& category, std::int32_t index, std::int32_t colorIndex);
    virtual void LogTrophyRoadClaimed(std::int32_t level, bool bonus);
    // Counts without a save of its own: the quest window saves right after.
    virtual void LogQuestClaimed(const std::string& type, bool bonus, const std::string& questName);
    virtual void LogDailyLoginClaimed(std::int32_t level);
    virtual void LogSeasonClaimed(std::int32_t level, bool bonus);
    virtual void LogFuelRefillTry(const std::string& refillType, std::int32_t fuelAmount);
    virtual void LogFuelRefill(const std::string& refillType, std::int32_t fuelAmount);
    // A prepared lifecycle event; no list is sent as an empty one.
    virtual void LogLifecycleEvent(const std::string& eventName, Korrin::Analytics::Parameters parameters);
    // Accepted and deliberately not sent: the onboarding points carry nothing worth reporting yet.
    virtual void LogOnboardingEvent(const std::string& eventName, const std::string& eventArgument);

    // Stops hearing scene loads (a second start-up replaces this service).
    void Dispose() override;

    static constexpr const char* EventNameParameter = "event_name";
    static constexpr const char* EventArgumentParameter = "event_argument";

private:
    // Counts (and, when asked, saves), then sends own parameters followed by the counters.
    void Send(const std::string& eventName, Korrin::Analytics::ParameterList own, const std::vector<CounterID>& counters,
              const CounterID* counted, bool save);
    std::int64_t Read(CounterID counter) const;

    CounterMap _counters;
    Engine::ScopedSubscription _sceneLoaded;
};

} // namespace DragRacing::Analytics
