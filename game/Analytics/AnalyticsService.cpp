/*
 * Turns game events into named analytics events and keeps the counters that are sent along with
 * them. Most logging methods build their own parameters and pass them to Send, which raises a
 * counter if one is given, saves if asked, appends the current counter values and hands the
 * finished list to the base class's LogEvent. Lifecycle events skip Send and so carry no counters.
 * The counter map comes in through the constructor, and a counter missing from it is reported as
 * 0.
 */
#include "game/Analytics/AnalyticsService.h"

#include <algorithm>
#include <limits>

#include "engine/core/Runtime.h"
#include "framework/Saves/SaveSystem.h"

namespace DragRacing::Analytics {

namespace {

using Korrin::Analytics::LongParameter;
using Korrin::Analytics::ParameterList;
using Korrin::Analytics::StringParameter;

// Gives the parameter name under which a counter's value is sent. The switch has no default, so a
// compiler that warns about unhandled enumerators can point out a counter added without a name. A
// number outside the enum falls through to the last return.
const char* CounterName(CounterID counter)
{
    switch (counter) {
    case CounterID::RacesStarted: return "races_started";
    case CounterID::RacesWon: return "races_won";
    case CounterID::RacesLost: return "races_lost";
    case CounterID::PacksBought: return "packs_bought";
    case CounterID::UpgradesBought: return "upgrades_bought";
    case CounterID::OffersBought: return "offers_bought";
    case CounterID::PartsEquipped: return "parts_equipped";
    case CounterID::QuestsClaimed: return "quests_claimed";
    }
    return "unknown_counter";
}

// races_started, races_won, races_lost, quests_claimed.
const std::vector<CounterID> TheFour{CounterID::RacesStarted, CounterID::RacesWon, CounterID::RacesLost, CounterID::QuestsClaimed};

std::shared_ptr<const StringParameter> Text(const char* name, const std::string& value)
{
    return std::make_shared<StringParameter>(name, value);
}
std::shared_ptr<const LongParameter> Number(const char* name, std::int64_t value)
{
    return std::make_shared<LongParameter>(name, value);
}

} // namespace

// TryCurrent may give null, and then no subscription is made, so the service can also be built
// without a current runtime.
AnalyticsService::AnalyticsService(LoggerList loggers, CounterMap counters)
    : Korrin::Analytics::AnalyticsService(std::move(loggers)), _counters(std::move(counters))
{
    // The scene-loaded hook the service keeps for the rest of its life; it does no work yet.
    if (auto* runtime = Engine::Runtime::TryCurrent()) _sceneLoaded = runtime->OnSceneLoaded.SubscribeScoped([](Engine::SceneInstance*) {});
}

// Inside a destructor the virtual call resolves to this class's Dispose, even if a derived class
// overrides it.
AnalyticsService::~AnalyticsService() { Dispose(); }

// Assigning an empty subscription replaces the held one. A second call only replaces empty with
// empty, so an explicit Dispose followed by the destructor does no harm.
void AnalyticsService::Dispose() { _sceneLoaded = {}; }

std::int32_t AnalyticsService::IncreaseCountValue(CounterID counter, std::int32_t increment)
{
    auto found = _counters.find(counter);
    if (found == _counters.end()) return _counters[counter] = increment;
    // A count restored from a damaged save at the top stays there instead of wrapping negative.
    const std::int64_t next = static_cast<std::int64_t>(found->second) + increment;
    // The sum is made in 64 bits and then clamped: 2147483647 + 1 gives 2147483648, which is
    // stored as 2147483647. The lower bound does the same for negative increments.
    found->second = static_cast<std::int32_t>(std::clamp<std::int64_t>(next, std::numeric_limits<std::int32_t>::min(),
                                                                        std::numeric_limits<std::int32_t>::max()));
    return found->second;
}

// Always writes value, with 0 for a missing counter; the return value tells a missing counter from
// one that stands at 0. Using find keeps a lookup from adding an entry to the map.
bool AnalyticsService::TryGetCountValue(CounterID counter, std::int32_t& value) const
{
    auto found = _counters.find(counter);
    value = found == _counters.end() ? 0 : found->second;
    return found != _counters.end();
}

// The result of TryGetCountValue can be ignored here because a missing counter leaves 0 in value.
std::int64_t AnalyticsService::Read(CounterID counter) const
{
    std::int32_t value = 0;
    TryGetCountValue(counter, value);
    return value;
}

// The order matters: the counter goes up before the values are read, so an event includes itself.
// With RacesStarted at 4, LogRaceStarted sends races_started as 5. A null counted means that
// nothing is counted, and save then has no effect. The counters follow the event's own parameters
// in the order of the given list.
void AnalyticsService::Send(const std::string& eventName, ParameterList own, const std::vector<CounterID>& counters,
                            const CounterID* counted, bool save)
{
    if (counted) {
        IncreaseCountValue(*counted, 1);
        if (save) Korrin::Saves::SaveSystem::Save(false);
    }
    for (CounterID counter : counters) own.push_back(Number(CounterName(counter), Read(counter)));
    LogEvent(eventName, std::make_shared<const ParameterList>(std::move(own)));
}

void AnalyticsService::LogRaceStarted(const std::string& raceName)
{
    const CounterID counter = CounterID::RacesStarted;
    // Send uses the pointer only during the call, so the address of a local is enough.
    Send("RaceStarted", {Text("race_name", raceName)}, TheFour, &counter, true);
}

void AnalyticsService::LogRaceStartMinigameResult(const std::string& raceName, const std::string& minigameResult)
{
    // The null counter means the totals are sent as they stand and nothing is saved.
    Send("RaceStartMinigameResult", {Text("race_name", raceName), Text("minigame_result", minigameResult)}, TheFour, nullptr, false);
}

void AnalyticsService::LogShiftPerformed(const std::string& raceName, std::int32_t fromGear, const std::string& shiftResult,
                                         const std::string& carName, std::int32_t fromRPM, std::int32_t direction)
{
    // Only a direction of exactly 1 is an up-shift; 0, -1 or any other value is logged as a
    // down-shift. The direction is not a parameter, so the event name alone carries it.
    Send(direction == 1 ? "ShiftUpResult" : "ShiftDownResult",
         {Text("race_name", raceName), Number("from_gear", fromGear), Text("car_name", carName), Number("from_rpm", fromRPM),
          Text("shift_result", shiftResult)},
         TheFour, nullptr, false);
}

void AnalyticsService::LogRaceWon(const std::string& raceName, const std::string& carName, std::int64_t raceTimeMs)
{
    const CounterID counter = CounterID::RacesWon;
    Send("RaceWon", {Text("race_name", raceName), Text("car_name", carName), Number("race_time_ms", raceTimeMs)}, TheFour, &counter, true);
}

void AnalyticsService::LogRaceLost(const std::string& raceName, const std::string& carName, std::int64_t raceTimeMs)
{
    const CounterID counter = CounterID::RacesLost;
    Send("RaceLost", {Text("race_name", raceName), Text("car_name", carName), Number("race_time_ms", raceTimeMs)}, TheFour, &counter, true);
}

void AnalyticsService::LogPackBought(const std::string& packId, std::int32_t priceIndex)
{
    const CounterID counter = CounterID::PacksBought;
    // Purchases and equipped parts send their own counter lists instead of TheFour. This one holds
    // all eight counters, in an order that differs from the enum's.
    Send("PackBought", {Text("pack_id", packId), Number("price_index", priceIndex)},
         {CounterID::PacksBought, CounterID::OffersBought, CounterID::RacesStarted, CounterID::RacesWon, CounterID::RacesLost,
          CounterID::UpgradesBought, CounterID::PartsEquipped, CounterID::QuestsClaimed},
         &counter, true);
}

void AnalyticsService::LogOfferBought(const std::string& offerId)
{
    const CounterID counter = CounterID::OffersBought;
    // Seven counters go with this event; UpgradesBought is not among them.
    Send("OfferBought", {Text("offer_id", offerId)},
         {CounterID::PacksBought, CounterID::OffersBought, CounterID::RacesStarted, CounterID::RacesWon, CounterID::RacesLost,
          CounterID::PartsEquipped, CounterID::QuestsClaimed},
         &counter, true);
}

void AnalyticsService::LogUpgradeBought(const std::string& category, std::int32_t upgradeLevel, std::int32_t priceIndex)
{
    const CounterID counter = CounterID::UpgradesBought;
    Send("UpgradeBought", {Text("category", category), Number("upgrade_level", upgradeLevel), Number("price_index", priceIndex)},
         {CounterID::UpgradesBought, CounterID::PacksBought, CounterID::OffersBought, CounterID::RacesStarted, CounterID::RacesWon,
          CounterID::RacesLost, CounterID::PartsEquipped, CounterID::QuestsClaimed},
         &counter, true);
}

void AnalyticsService::LogPartEquipped(const std::string& category, std::int32_t index, std::int32_t colorIndex)
{
    const CounterID counter = CounterID::PartsEquipped;
    Send("PartEquipped", {Text("category", category), Number("part_id", index), Number("color_id", colorIndex)},
         {CounterID::PacksBought, CounterID::OffersBought, CounterID::UpgradesBought, CounterID::RacesStarted, CounterID::RacesWon,
          CounterID::RacesLost, CounterID::PartsEquipped, CounterID::QuestsClaimed},
         &counter, true);
}

void AnalyticsService::LogTrophyRoadClaimed(std::int32_t level, bool bonus)
{
    // The flag travels as the number 1 or 0, as it does in the quest and season events.
    Send("TrophyRoadClaimed", {Number("trophy_road_level", level), Number("trophy_road_is_bonus", bonus ? 1 : 0)}, TheFour, nullptr, false);
}

void AnalyticsService::LogQuestClaimed(const std::string& type, bool bonus, const std::string& questName)
{
    const CounterID counter = CounterID::QuestsClaimed;
    // The claim is counted in memory only, but the quests_claimed value sent here already includes
    // it.
    Send("QuestClaimed", {Text("quest_type", type), Number("quest_is_bonus", bonus ? 1 : 0), Text("quest_name", questName)}, TheFour,
         &counter, false);
}

void AnalyticsService::LogDailyLoginClaimed(std::int32_t level)
{
    Send("DailyLoginClaimed", {Number("daily_login_level", level)}, TheFour, nullptr, false);
}

void AnalyticsService::LogSeasonClaimed(std::int32_t level, bool bonus)
{
    Send("SeasonClaimed", {Number("season_level", level), Number("season_is_bonus", bonus ? 1 : 0)}, TheFour, nullptr, false);
}

void AnalyticsService::LogFuelRefillTry(const std::string& refillType, std::int32_t fuelAmount)
{
    // Has the same parameters as FuelRefill, so only the event name tells an attempt from a
    // refill. Neither raises a counter.
    Send("FuelRefillTry", {Text("refill_type", refillType), Number("value", fuelAmount)}, TheFour, nullptr, false);
}

void AnalyticsService::LogFuelRefill(const std::string& refillType, std::int32_t fuelAmount)
{
    Send("FuelRefill", {Text("refill_type", refillType), Number("value", fuelAmount)}, TheFour, nullptr, false);
}

void AnalyticsService::LogLifecycleEvent(const std::string& eventName, Korrin::Analytics::Parameters parameters)
{
    // Calls LogEvent directly, so a lifecycle event neither changes nor reports the counters.
    LogEvent(eventName, parameters ? std::move(parameters) : std::make_shared<const ParameterList>());
}

void AnalyticsService::LogOnboardingEvent(const std::string&, const std::string&) {}

} // namespace DragRacing::Analytics
