#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace Korrin::Core {
class ITimeService;
}

namespace DragRacing {

// The balancing aid's semicolon-separated logs: races, reward claims, fuel refills and
// upgrades. The game's services call it at those moments; until the driver opens the logs
// every call returns at once.
class AutoplayLogger {
public:
    // What the claim rows say of the player at the moment of a claim. The driver, which sees
    // the garage, the fuel and the account, supplies it; these low services don't.
    struct PlayerSnapshot {
        std::string Car = "Unknown";
        std::string Upgrades;  // seven levels joined by ","; empty without a car
        std::int32_t PowerIndex = 0;
        std::int32_t Fuel = 0;
        float Attribute77 = 0;
        float Attribute76 = 0;
        float Attribute123 = 0;
    };
    using SnapshotSource = std::function<PlayerSnapshot()>;

    static void InitializeLogs();
    static void LogRaceResult(const std::string& raceName, const std::string& raceTitle, const std::string& yourCar,
                              const std::string& yourUpgrades, std::int32_t yourPI, std::int64_t yourTimeMs,
                              const std::string& opponentCar, const std::string& opponentUpgrades, std::int32_t opponentPI,
                              std::int64_t opponentTimeMs, bool win);
    static void LogTrophyRoadClaim(std::int32_t tierNumber, bool premium);
    static void LogDailyLoginClaim(std::int32_t tierNumber, bool premium);
    static void LogRefill(std::int32_t amount);
    static void LogUpgrade(std::string_view category, std::int32_t level);

    // The folder "AutoplayLogs/" is made in; the working folder unless set.
    static void SetLogsRoot(std::string folder);
    static void SetSnapshotSource(SnapshotSource source);
    static bool Initialized();
    static const std::string& RaceLogFileName();
    static const std::string& TrophyRoadLogFileName();
    static const std::string& DailyLoginLogFileName();
    static const std::string& FuelLogFileName();
    static const std::string& UpgradesLogFileName();
    // Closes the logs and forgets everything set (a driver's run ends).
    static void Reset();
};

} // namespace DragRacing
