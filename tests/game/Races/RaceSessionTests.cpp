/*
 * Checks that a race session builds its opponent, map and rewards from a race and a seed alone.
 * Two sessions with the same inputs must agree whatever the shared random generator did in
 * between, and what is drawn must stay inside the ranges of the race. Snapshot and Take reduce a
 * session to plain values for that comparison. The remaining tests cover the wrapping of seeds and
 * races whose content is missing or out of range.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/Log.h"
#include "game/Cars/CarEntity.h"
#include "game/Races/RaceSession.h"
#include "tests/game/Races/RaceTestWorld.h"

using DragRacing::Races::RaceSession;

namespace {

class RaceSessions : public Testing::RaceTestWorld {
protected:
    std::shared_ptr<DragRacing::Cars::CarData> PlayerCar() const
    {
        auto car = std::make_shared<DragRacing::Cars::CarData>();
        car->CarEntity = cars->GetCar(1);
        return car;
    }
};

// Holds values and not pointers, since two equal sessions still own different opponents. The
// defaulted comparison takes in a field that is added later without further work, but Take has to
// fill it.
struct Snapshot {
    int carId = 0;
    int powerIndex = 0;
    std::vector<int> levels;
    DragRacing::Cars::CarPartDictionary parts;
    int mapId = 0;
    bool operator==(const Snapshot&) const = default;
};

// Reads through the opponent without a check, so a caller must first make sure that the session
// has one.
Snapshot Take(const RaceSession& session)
{
    Snapshot s;
    s.carId = session.AICar->CarEntity->ID();
    s.powerIndex = session.AICar->PowerIndex();
    for (int i = 0; i < DragRacing::Cars::UpgradeCategoryCount; ++i)
        s.levels.push_back(session.AICar->Upgrades->Get(static_cast<DragRacing::Cars::UpgradeCategory>(i)).Level);
    s.parts = *session.AICar->GetCurrendDesign()->Parts;
    s.mapId = session.MapID;
    return s;
}

} // namespace

TEST_F(RaceSessions, TheSameRaceAndSeedGiveTheSameRecord)
{
    // Races with several designs, wide ranges and several maps, so a fault would show.
    for (int raceId : {3, 21, 33}) {
        auto race = races->FindRace(raceId);
        ASSERT_TRUE(race);
        // Zero, a negative seed and the largest int are included, so the draw has to cope with the
        // whole range and not only with small positive seeds.
        for (int seed : {0, 1, 7077, -5, std::numeric_limits<int>::max()}) {
            const RaceSession first(race, PlayerCar(), seed, 1, nullptr);
            // Moves the shared generator to another state between the two sessions. If a session
            // drew from it without seeding, the second would come out differently.
            Engine::Runtime::Current().SharedRandom().InitState(12345); // whatever ran in between
            const RaceSession second(race, PlayerCar(), seed, 1, nullptr);
            ASSERT_TRUE(first.AICar && second.AICar);
            EXPECT_EQ(Take(first), Take(second)) << race->Name << " seed " << seed;
            EXPECT_NE(first.AICar, second.AICar); // each session owns its opponent
            EXPECT_NE(first.MapID, 0);
        }
    }
}

TEST_F(RaceSessions, CopiesTheRaceAndDrawsWithinItsContent)
{
    auto race = races->FindRace(5);
    const RaceSession session(race, PlayerCar(), RaceSession::GetSeed(*race), 5, races->Campaign);
    EXPECT_EQ(session.RaceTitle, race->Title);
    EXPECT_EQ(session.WinCounterValue, 5);
    EXPECT_EQ(session.RaceCollection, races->Campaign);
    ASSERT_TRUE(session.OpponentAIData);
    EXPECT_EQ(session.OpponentAIData->PerfectShiftChance, race->OpponentAI.PerfectShiftChance);
    ASSERT_EQ(session.Rewards.size(), race->Rewards.size());
    // The item entity is the same shared object as in the race.
    EXPECT_EQ(session.Rewards[0]->ItemEntity(), race->Rewards[0].ItemEntity);
    EXPECT_EQ(session.Rewards[0]->Amount(), race->Rewards[0].Amount);
    // A race may list several designs, but the opponent gets just the one that was drawn.
    ASSERT_EQ(session.AICar->CarDesigns->size(), 1u);
    for (int i = 0; i < DragRacing::Cars::UpgradeCategoryCount; ++i) {
        const auto category = static_cast<DragRacing::Cars::UpgradeCategory>(i);
        const int level = session.AICar->Upgrades->Get(category).Level;
        // Both ends of the range are allowed, so a level may equal Min or Max.
        EXPECT_GE(level, race->OpponentUpgrades.Get(category).Min);
        EXPECT_LE(level, race->OpponentUpgrades.Get(category).Max);
    }
    // The index must match the finished car, so it has to be computed after the upgrade levels are
    // set.
    EXPECT_EQ(session.AICar->PowerIndex(), DragRacing::Cars::CarsService(cars).ComputePowerIndex(*session.AICar));
}

TEST_F(RaceSessions, SeedsWrapAt32BitsAndFixedSeedsIgnoreTheRegulationSeed)
{
    DragRacing::Races::RaceData race;
    race.SeedOffset = std::numeric_limits<std::int32_t>::max();
    // This is a reference to a value shared by all sessions, so what is assigned here stays until
    // the next assignment.
    RaceSession::RegulationRaceSeed() = 3;
    EXPECT_EQ(RaceSession::GetSeed(race), std::numeric_limits<std::int32_t>::max());
    race.Seed = DragRacing::Races::SeedType::RegulationRaceSeed;
    // The largest int plus 3 is 2147483650, and taking away 2 to the power of 32 leaves
    // -2147483646, the smallest int plus 2. Signed overflow is undefined in C++, so the sum must
    // not be formed as a plain int addition.
    EXPECT_EQ(RaceSession::GetSeed(race), std::numeric_limits<std::int32_t>::min() + 2);
    RaceSession::RegulationRaceSeed() = -1;
    race.SeedOffset = std::numeric_limits<std::int32_t>::min();
    // The same in the other direction: one below the smallest int comes round to the largest.
    EXPECT_EQ(RaceSession::GetSeed(race), std::numeric_limits<std::int32_t>::max());
}

TEST_F(RaceSessions, OutOfRangeRacesBuildNoOpponentInsteadOfCrashing)
{
    Engine::LogCapture logs;
    // Changes a copy, because the other tests take the same race from the shared content.
    auto broken = std::make_shared<DragRacing::Races::RaceData>(*races->FindRace(1));
    broken->Name = "Race_Broken";

    broken->OpponentDesigns.clear();
    const RaceSession noDesigns(broken, PlayerCar(), 1, 0, nullptr);
    EXPECT_FALSE(noDesigns.AICar);

    // An entity with an id that the database does not know. The session leaves out the opponent
    // and logs the id.
    auto ghost = std::make_shared<DragRacing::CarEntity>();
    ghost->_id = 999;
    broken->OpponentDesigns = {DragRacing::Cars::OpponentCarDesign{ghost, {}}};
    const RaceSession unknownCar(broken, PlayerCar(), 1, 0, nullptr);
    EXPECT_FALSE(unknownCar.AICar);
    EXPECT_TRUE(logs.Contains("unknown car 999"));

    // Levels past the car's five steps are held at what the table can back.
    broken->OpponentDesigns = races->FindRace(1)->OpponentDesigns;
    // The whole Engine range lies above the five steps and the whole Nitro range below zero, so
    // whatever is drawn ends at 5 and at 0. With the map list empty as well, the map id stays 0
    // while the opponent is still built.
    broken->OpponentUpgrades.Engine = {40, 50};
    broken->OpponentUpgrades.Nitro = {-3, -1};
    broken->Maps.clear();
    const RaceSession tooHigh(broken, PlayerCar(), 1, 0, nullptr);
    ASSERT_TRUE(tooHigh.AICar);
    EXPECT_EQ(tooHigh.AICar->Upgrades->Engine.Level, 5);
    EXPECT_EQ(tooHigh.AICar->Upgrades->Nitro.Level, 0);
    EXPECT_EQ(tooHigh.MapID, 0);

    // Even without a race the constructor has to finish, leaving both the opponent and its AI data
    // empty.
    const RaceSession noRace(nullptr, PlayerCar(), 1, 0, nullptr);
    EXPECT_FALSE(noRace.AICar);
    EXPECT_FALSE(noRace.OpponentAIData);
}
