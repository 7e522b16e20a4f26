/*
 * Runs the static AutoplayLogger against a temporary folder and a simulated clock, then compares
 * the files it writes line by line. The fixture puts the clock into the application locator before
 * a test body starts, so the times in file names and rows are fixed values that a test moves with
 * AddSeconds. The logger's state outlives a single test, so the fixture resets it before and after
 * and points it at a folder of its own. A test then opens the logs, or leaves them closed on
 * purpose, before it calls the Log methods.
 */
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/core/GameObject.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "game/Autoplay/AutoplayLogger.h"
#include "game/Time/SimulatedTimeService.h"
#include "tests/support/EngineFixture.h"

namespace {

using DragRacing::AutoplayLogger;

std::vector<std::string> Lines(const std::string& file)
{
    // A file that can't be opened gives an empty list instead of an error.
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

class AutoplayLogs : public Testing::EngineFixture {
protected:
    // The process id keeps test runs that go on at the same time out of each other's folders.
    AutoplayLogs() : root(std::filesystem::temp_directory_path() / ("zorvane-autoplay-logs-" + std::to_string(::getpid())))
    {
        std::filesystem::remove_all(root);
        auto state = std::make_shared<Korrin::Core::SimulatedTimeState>();
        state->CurrentUtcIso = "2026-03-05T06:07:08Z";
        LoadScene("Logs", [&](Engine::SceneInstance&) {
            clock = Engine::GameObject::Create("Clock")->AddComponent<Korrin::Core::SimulatedTimeService>();
            clock->_state = state;
        });
        // Has to follow LoadScene: its callback sets clock, which is null until then.
        Korrin::Architecture::AppServiceLocator::Instance().Register<Korrin::Core::ITimeService>(
            static_cast<Korrin::Core::ITimeService*>(clock), Korrin::Architecture::ServiceLocatorScope::Application);
        AutoplayLogger::Reset();
        AutoplayLogger::SetLogsRoot(root.string());
    }
    ~AutoplayLogs() override
    {
        AutoplayLogger::Reset();
        std::filesystem::remove_all(root);
    }

    std::filesystem::path root;
    // Belongs to the game object it was added to, so the fixture never deletes it.
    Korrin::Core::SimulatedTimeService* clock = nullptr;
};

TEST_F(AutoplayLogs, NothingIsWrittenUntilTheLogsAreOpened)
{
    // InitializeLogs hasn't been called, so these rows are dropped. The root must not appear
    // either, which shows that SetLogsRoot alone creates nothing.
    AutoplayLogger::LogRefill(4);
    AutoplayLogger::LogUpgrade("Engine", 2);
    EXPECT_FALSE(AutoplayLogger::Initialized());
    EXPECT_FALSE(std::filesystem::exists(root));
}

TEST_F(AutoplayLogs, EachLogHasItsHeaderAndRowsByteForByte)
{
    // Claim and upgrade rows take the car from this callback, while LogRaceResult is handed its
    // own values. The numbers differ from each other, so swapped fields would show: a claim row
    // ends with 412, 7, 12, 2.5 and 0.
    AutoplayLogger::SetSnapshotSource([] {
        AutoplayLogger::PlayerSnapshot player;
        player.Car = "Vespera GT";
        player.Upgrades = "1,0,2,0,0,3,1";
        player.PowerIndex = 412;
        player.Fuel = 7;
        player.Attribute77 = 12;
        player.Attribute76 = 2.5f;
        player.Attribute123 = 0;
        return player;
    });
    AutoplayLogger::InitializeLogs();
    // The name carries the clock's time at opening: 2026-03-05T06:07:08Z becomes 20260305_060708.
    EXPECT_EQ(AutoplayLogger::RaceLogFileName(), (root / "AutoplayLogs/Race/Autoplay_RaceLog_20260305_060708.csv").string());

    // The race name fills both the Info and the raceName column, and the closing true is written
    // as Win.
    AutoplayLogger::LogRaceResult("Campaign_D_3", "Harbour sprint", "Vespera GT", "1,0,2,0,0,3,1", 412, 11873, "Brisk", "0,0,0,0,0,0,0",
                                  390, 12004, true);
    // Rows from here on say 060718 although the logs were opened at 060708, so the time is read
    // anew for a row.
    clock->AddSeconds(10);
    AutoplayLogger::LogTrophyRoadClaim(3, true);
    AutoplayLogger::LogDailyLoginClaim(1, false);
    AutoplayLogger::LogRefill(4);
    AutoplayLogger::LogUpgrade("Nitro", 2);

    EXPECT_EQ(Lines(AutoplayLogger::RaceLogFileName()),
              (std::vector<std::string>{
                  "DateTime;Info;raceName;raceTitle;yourCar;yourUpgrades;yourPI;yourTimeMs;opponentCar;opponentUpgrades;opponentPI;"
                  "opponentTimeMs;Result",
                  "20260305_060708;Campaign_D_3;Campaign_D_3;Harbour sprint;Vespera GT;1,0,2,0,0,3,1;412;11873;Brisk;0,0,0,0,0,0,0;390;"
                  "12004;Win"}));
    const std::string claimHeader = "DateTime;Info;Tier;Type;yourCar;yourUpgrades;yourPI;fuelRemaining;campaignProgress;tournamentProgress";
    EXPECT_EQ(Lines(AutoplayLogger::TrophyRoadLogFileName()),
              (std::vector<std::string>{claimHeader, "20260305_060718;Claim TrophyRoad Tier 3 Premium;Tier 3;Premium;Vespera GT;"
                                                     "1,0,2,0,0,3,1;412;7;12;2.5;0"}));
    EXPECT_EQ(Lines(AutoplayLogger::DailyLoginLogFileName()),
              (std::vector<std::string>{claimHeader, "20260305_060718;Claim DailyLogin Tier 1 Free;Tier 1;Free;Vespera GT;"
                                                     "1,0,2,0,0,3,1;412;7;12;2.5;0"}));
    EXPECT_EQ(Lines(AutoplayLogger::FuelLogFileName()),
              (std::vector<std::string>{"DateTime;Info;Refill", "20260305_060718;Refill fuel amount:4;4"}));
    EXPECT_EQ(Lines(AutoplayLogger::UpgradesLogFileName()),
              (std::vector<std::string>{"DateTime;Info;Car;Type;Level", "20260305_060718;Upgrade Vespera GT Nitro to level 2;Vespera GT;Nitro;2"}));
}

TEST_F(AutoplayLogs, OpeningAgainKeepsTheFilesAndWithoutACarTheRowsSayUnknown)
{
    AutoplayLogger::InitializeLogs();
    const std::string race = AutoplayLogger::RaceLogFileName();
    // With the minute moved on, a second opening that started new files would name them 060808
    // instead of 060708.
    clock->AddSeconds(60);
    AutoplayLogger::InitializeLogs();
    EXPECT_EQ(AutoplayLogger::RaceLogFileName(), race);
    EXPECT_EQ(Lines(race).size(), 1u) << "one header";
    // No snapshot source is set here, so Reset must have dropped one left by an earlier test. The
    // car then reads Unknown, the upgrades stay empty, which leaves two semicolons side by side,
    // and the numbers are 0.
    AutoplayLogger::LogUpgrade("Engine", 1);
    AutoplayLogger::LogTrophyRoadClaim(1, false);
    EXPECT_EQ(Lines(AutoplayLogger::UpgradesLogFileName()).back(), "20260305_060808;Upgrade Unknown Engine to level 1;Unknown;Engine;1");
    EXPECT_EQ(Lines(AutoplayLogger::TrophyRoadLogFileName()).back(),
              "20260305_060808;Claim TrophyRoad Tier 1 Free;Tier 1;Free;Unknown;;0;0;0;0;0");
}

TEST_F(AutoplayLogs, ALogThatCantBeWrittenLeavesTheOthersGoing)
{
    // A file where the race folder should be: that log can't be made.
    std::filesystem::create_directories(root / "AutoplayLogs");
    // The temporary stream closes at the end of this statement, so the blocking file is in place
    // before the logs are opened.
    std::ofstream(root / "AutoplayLogs/Race") << "in the way";
    AutoplayLogger::InitializeLogs();
    AutoplayLogger::LogRaceResult("r", "t", "a", "", 0, 1, "b", "", 0, 2, false);
    AutoplayLogger::LogRaceResult("r", "t", "a", "", 0, 1, "b", "", 0, 2, false);
    AutoplayLogger::LogRefill(2);
    // The header and the one refill.
    EXPECT_EQ(Lines(AutoplayLogger::FuelLogFileName()).size(), 2u);
    size_t reports = 0;
    // Two races were logged above, so a warning for each lost row would make this count at least
    // two.
    for (const auto& entry : Logs().Entries())
        if (entry.level == Engine::LogLevel::Warning && entry.message.find("Can't write") != std::string::npos) ++reports;
    EXPECT_EQ(reports, 1u) << "the race log's failure is reported once";
    EXPECT_TRUE(Logs().Contains(Engine::LogLevel::Info, "RaceResult: ")) << "its rows still reach the log";
}

} // namespace
