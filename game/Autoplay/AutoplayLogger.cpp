/*
 * Writes race results, reward claims, refills and upgrades as semicolon-separated rows to five CSV
 * files, and repeats each row in the engine log. All methods share one process-wide state.
 * InitializeLogs has to run before any row is accepted, since the logging methods return at once
 * until then, and the root folder has to be set before it because the paths are built there. The
 * snapshot source supplies the player's details for claims and upgrades and can be set at any
 * time.
 */
#include "game/Autoplay/AutoplayLogger.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <set>

#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "framework/Core/ITimeService.h"

namespace DragRacing {

namespace {

using Korrin::Architecture::AppServiceLocator;
using Korrin::Architecture::ServiceLocatorScope;

struct LoggerState {
    bool _initialized = false;
    std::shared_ptr<Korrin::Core::ITimeService> _timeService;
    std::string _raceLogFileName;
    std::string _trophyRoadLogFileName;
    std::string _dailyLoginLogFileName;
    std::string _fuelLogFileName;
    std::string _upgradesLogFileName;
    std::string _root;
    AutoplayLogger::SnapshotSource _snapshot;
    std::set<std::string> _reportedFailures;  // each unwritable file is reported once
};

LoggerState& State()
{
    // A function-local static is built on first use, so callers don't depend on the order in which
    // globals are initialized.
    static LoggerState state;
    return state;
}

std::string Stamp()
{
    const auto& state = State();
    // Without a time service the stamp falls back to the minimum date instead of failing.
    const Engine::DateTime now = state._timeService ? state._timeService->GetCurrentTime() : Engine::DateTime::MinValue();
    return now.ToString("yyyyMMdd_HHmmss");
}

// Shortest form that reads back the same, with a point whatever the locale.
std::string Number(float value)
{
    // The shortest form of any float fits in 32 characters, so the result's error code isn't
    // checked. to_chars adds no terminating zero, which is why the string is built from the end
    // pointer.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// Opens, flushes and closes the file for each row, so earlier rows are already handed over if the
// run ends abruptly. An empty name means that no file has been set up, and nothing is written.
void Append(const std::string& file, const std::string& line)
{
    if (file.empty()) return;
    std::ofstream out(file, std::ios::app);
    out << line << "\n";
    out.flush();
    // A failed open or write leaves the stream in a failed state, so one test covers both. insert
    // reports true only the first time a name is added, which limits the warning to one per file.
    if (!out && State()._reportedFailures.insert(file).second)
        Engine::Log::Warning("[AutoplayLogger] Can't write " + file + "; its rows are only in the log from now on.");
}

// The file gets the bare row and the log gets it with the prefix. The log line is written even if
// the file can't be.
void Row(const std::string& file, const char* prefix, const std::string& row)
{
    Append(file, row);
    Engine::Log::Info(prefix + row);
}

std::string ClaimRow(const char* track, std::int32_t tier, bool premium)
{
    const auto& state = State();
    // Without a source, the player's fields come from a default PlayerSnapshot.
    const AutoplayLogger::PlayerSnapshot player = state._snapshot ? state._snapshot() : AutoplayLogger::PlayerSnapshot{};
    const std::string type = premium ? "Premium" : "Free";
    const std::string tierText = std::to_string(tier);
    // Tier and type appear twice, once in the readable text and once in columns of their own: tier
    // 3 premium on TrophyRoad starts, after the stamp, with "Claim TrophyRoad Tier 3 Premium;Tier
    // 3;Premium". Fields aren't quoted, so a semicolon inside a text would shift the columns after
    // it.
    return Stamp() + ";Claim " + track + " Tier " + tierText + " " + type + ";Tier " + tierText + ";" + type + ";" + player.Car + ";" +
           player.Upgrades + ";" + std::to_string(player.PowerIndex) + ";" + std::to_string(player.Fuel) + ";" + Number(player.Attribute77) +
           ";" + Number(player.Attribute76) + ";" + Number(player.Attribute123);
}

} // namespace

void AutoplayLogger::InitializeLogs()
{
    auto& state = State();
    state._initialized = true;
    state._timeService = AppServiceLocator::Instance().Get<Korrin::Core::ITimeService>(ServiceLocatorScope::Application);
    // A repeated call renews the time service but keeps the existing files, so no second set of
    // files or headers is made.
    if (!state._raceLogFileName.empty() && !state._trophyRoadLogFileName.empty()) return;

    // The stamp is taken once so that all five file names share it, and after the time service has
    // been fetched, which it needs.
    const std::string stamp = Stamp();
    const std::filesystem::path root = state._root.empty() ? std::filesystem::path(".") : std::filesystem::path(state._root);
    auto path = [&](const char* prefix) { return (root / (prefix + stamp + ".csv")).string(); };
    state._raceLogFileName = path("AutoplayLogs/Race/Autoplay_RaceLog_");
    state._trophyRoadLogFileName = path("AutoplayLogs/TrophyRoad/Autoplay_TrophyRoadLog_");
    state._dailyLoginLogFileName = path("AutoplayLogs/DailyLogin/Autoplay_DailyLoginLog_");
    state._fuelLogFileName = path("AutoplayLogs/Fuel/Autoplay_FuelLog_");
    state._upgradesLogFileName = path("AutoplayLogs/Upgrades/Autoplay_UpgradesLog_");
    for (const auto* file : {&state._raceLogFileName, &state._trophyRoadLogFileName, &state._dailyLoginLogFileName,
                             &state._fuelLogFileName, &state._upgradesLogFileName}) {
        std::error_code ec;
        // The error code overload doesn't throw. A folder that can't be made shows up as a warning
        // when Append fails on its file.
        std::filesystem::create_directories(std::filesystem::path(*file).parent_path(), ec);
    }

    const char* claimHeader = "DateTime;Info;Tier;Type;yourCar;yourUpgrades;yourPI;fuelRemaining;campaignProgress;tournamentProgress";
    // Headers go through Append and not Row, so they stay out of the engine log.
    Append(state._raceLogFileName,
           "DateTime;Info;raceName;raceTitle;yourCar;yourUpgrades;yourPI;yourTimeMs;opponentCar;opponentUpgrades;opponentPI;opponentTimeMs;Result");
    Append(state._trophyRoadLogFileName, claimHeader);
    Append(state._dailyLoginLogFileName, claimHeader);
    Append(state._fuelLogFileName, "DateTime;Info;Refill");
    Append(state._upgradesLogFileName, "DateTime;Info;Car;Type;Level");
}

void AutoplayLogger::LogRaceResult(const std::string& raceName, const std::string& raceTitle, const std::string& yourCar,
                                   const std::string& yourUpgrades, std::int32_t yourPI, std::int64_t yourTimeMs,
                                   const std::string& opponentCar, const std::string& opponentUpgrades, std::int32_t opponentPI,
                                   std::int64_t opponentTimeMs, bool win)
{
    auto& state = State();
    if (!state._initialized) return;
    // The race name fills both the Info and the raceName column, which is why it appears twice.
    // The order must match the race header written in InitializeLogs.
    const std::string row = Stamp() + ";" + raceName + ";" + raceName + ";" + raceTitle + ";" + yourCar + ";" + yourUpgrades + ";" +
                            std::to_string(yourPI) + ";" + std::to_string(yourTimeMs) + ";" + opponentCar + ";" + opponentUpgrades + ";" +
                            std::to_string(opponentPI) + ";" + std::to_string(opponentTimeMs) + ";" + (win ? "Win" : "Lose");
    Row(state._raceLogFileName, "RaceResult: ", row);
}

void AutoplayLogger::LogTrophyRoadClaim(std::int32_t tierNumber, bool premium)
{
    auto& state = State();
    if (!state._initialized) return;
    Row(state._trophyRoadLogFileName, "TrophyRoadClaim: ", ClaimRow("TrophyRoad", tierNumber, premium));
}

void AutoplayLogger::LogDailyLoginClaim(std::int32_t tierNumber, bool premium)
{
    auto& state = State();
    if (!state._initialized) return;
    Row(state._dailyLoginLogFileName, "DailyLoginClaim: ", ClaimRow("DailyLogin", tierNumber, premium));
}

void AutoplayLogger::LogRefill(std::int32_t amount)
{
    auto& state = State();
    if (!state._initialized) return;
    const std::string text = std::to_string(amount);
    // The amount goes into the text and again into its own column: 5 gives "Refill fuel
    // amount:5;5".
    Row(state._fuelLogFileName, "Refill: ", Stamp() + ";Refill fuel amount:" + text + ";" + text);
}

void AutoplayLogger::LogUpgrade(std::string_view category, std::int32_t level)
{
    auto& state = State();
    if (!state._initialized) return;
    // Unlike claims, an upgrade without a snapshot source names the car "Unknown".
    const std::string car = state._snapshot ? state._snapshot().Car : "Unknown";
    const std::string type(category);
    const std::string levelText = std::to_string(level);
    Row(state._upgradesLogFileName, "UpgradeCar: ",
        Stamp() + ";Upgrade " + car + " " + type + " to level " + levelText + ";" + car + ";" + type + ";" + levelText);
}

// Takes effect when InitializeLogs builds the paths; once the names exist, a new root is used only
// after Reset.
void AutoplayLogger::SetLogsRoot(std::string folder) { State()._root = std::move(folder); }
// The source is called for each claim and upgrade row, so whatever it captures must stay alive
// until it is replaced or Reset.
void AutoplayLogger::SetSnapshotSource(SnapshotSource source) { State()._snapshot = std::move(source); }
bool AutoplayLogger::Initialized() { return State()._initialized; }
// The reference points into the shared state, so its text changes after InitializeLogs or Reset;
// copy it to keep the old name.
const std::string& AutoplayLogger::RaceLogFileName() { return State()._raceLogFileName; }
const std::string& AutoplayLogger::TrophyRoadLogFileName() { return State()._trophyRoadLogFileName; }
const std::string& AutoplayLogger::DailyLoginLogFileName() { return State()._dailyLoginLogFileName; }
const std::string& AutoplayLogger::FuelLogFileName() { return State()._fuelLogFileName; }
const std::string& AutoplayLogger::UpgradesLogFileName() { return State()._upgradesLogFileName; }
// Also clears the root folder and the snapshot source, so both must be set again before the next
// InitializeLogs if they are wanted. Files already written stay on disk.
void AutoplayLogger::Reset() { State() = LoggerState{}; }

} // namespace DragRacing
