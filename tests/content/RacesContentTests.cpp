/*
 * Checks that the shipped races fit the cars, worlds, items and attributes they refer to, and that
 * the first race can be won. Both fixtures load the four databases first and hand raw pointers to
 * the race loader, so the races must come last and the databases must stay alive beside them. The
 * content tests only read the loaded data. The final test also registers a car service, builds the
 * race session and runs two simulated cars to the finish.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "framework/Core/ContentFiles.h"
#include "framework/RPG/ItemsGameDatabase.h"
#include "framework/RPG/RPGGameDatabase.h"
#include "framework/Worlds/WorldsGameDatabase.h"
#include "game/Cars/CarEntity.h"
#include "game/Core/ZorvaneItemInfoMetaData.h"
#include "game/Database/ZorvaneDatabase.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "game/Cars/CarsService.h"
#include "game/Cars/CarsShopService.h"
#include "game/Races/Onboarding.h"
#include "game/Races/RaceContent.h"
#include "game/Races/RaceSession.h"
#include "tests/game/Game/RaceRun.h"
#include "tests/support/EngineFixture.h"

using namespace DragRacing;

namespace {

// The shipped race content, loaded through its validating loader against the shipped databases.
class RacesContent : public ::testing::Test {
protected:
    RacesContent()
    {
        cars = ZorvaneDatabase::LoadFromContent();
        worlds = Korrin::Worlds::WorldsGameDatabase::LoadFromContent();
        // The item loader is handed these metadata types, so they have to be registered before the
        // items are loaded.
        Korrin::RPG::Items::ItemInfoMetaDataTypes types;
        Items::ZorvaneItemInfoMetaData::Register(types);
        items = Korrin::RPG::Items::ItemsGameDatabase::LoadFromContent(types);
        rpg = Korrin::RPG::RPGGameDatabase::LoadFromContent();
        cars->InitializeCache();
        items->InitializeCache();
        rpg->InitializeCache();
        // The loader gets plain pointers that own nothing; the shared pointers in the fixture keep
        // the four databases alive for the length of each test.
        races = Races::RaceContent::LoadFromContent({cars.get(), worlds.get(), items.get(), rpg.get()});
    }

    std::shared_ptr<ZorvaneDatabase> cars;
    std::shared_ptr<Korrin::Worlds::WorldsGameDatabase> worlds;
    std::shared_ptr<Korrin::RPG::Items::ItemsGameDatabase> items;
    std::shared_ptr<Korrin::RPG::RPGGameDatabase> rpg;
    std::shared_ptr<Races::RaceContent> races;
};

} // namespace

TEST_F(RacesContent, EveryRaceCanBeRun)
{
    std::set<int> raceIds;
    for (const auto& race : races->Races) {
        SCOPED_TRACE(race->Name);
        // An id seen before makes insert return false, so two races sharing an id fail at the
        // second one.
        EXPECT_TRUE(raceIds.insert(race->ID).second);
        // Searching backwards from position 0 can match only at the very start, which makes this a
        // prefix test.
        EXPECT_EQ(race->Name.rfind("Race_", 0), 0u);
        EXPECT_FALSE(race->Title.empty());
        EXPECT_FALSE(race->Maps.empty());
        // An empty list would let the loops below pass without checking anything, so an empty one
        // ends the test here.
        ASSERT_FALSE(race->OpponentDesigns.empty());
        ASSERT_FALSE(race->Rewards.empty());
        // Looking the item up by its id must lead back to the very object the reward holds, so a
        // stale or foreign item fails.
        for (const auto& reward : race->Rewards) EXPECT_EQ(items->GetItemByEntityID(reward.ItemEntity->ID()), reward.ItemEntity);
        for (const auto& design : race->OpponentDesigns) {
            ASSERT_EQ(cars->GetCar(design.Car->ID()), design.Car);
            for (int c = 0; c < Cars::UpgradeCategoryCount; ++c) {
                const auto category = static_cast<Cars::UpgradeCategory>(c);
                // The range must satisfy 0 <= Min <= Max <= the number of upgrades this car has in
                // the category. The upper bound is inclusive: with 3 upgrades, 0 to 3 passes and 0
                // to 4 fails. It is checked for each possible opponent car, since the race has one
                // range but the cars can differ in how many upgrades they offer.
                const auto& range = race->OpponentUpgrades.Get(category);
                EXPECT_LE(0, range.Min);
                EXPECT_LE(range.Min, range.Max);
                EXPECT_LE(range.Max, static_cast<int>(design.Car->CarUpgradesData->GetCategory(category).Upgrades.size()));
            }
        }
        // Holds in both directions: a race that costs online tickets must name a leaderboard, and
        // one that costs none must not.
        EXPECT_EQ(race->LeaderboardID.empty(), race->OnlineTickets == 0);
    }
}

TEST_F(RacesContent, EverySectionHasItsCollections)
{
    ASSERT_TRUE(races->Campaign);
    // The onboarding counts the tier-D campaign as done at 7 races and the tournament at 25,
    // and only then offers a C-class car.
    EXPECT_EQ(races->Campaign->Races.size(), static_cast<size_t>(Onboarding::DCampaignRacesCount));
    // Stops the test when the tier is absent, because at() on the next line would throw.
    ASSERT_TRUE(races->Tournaments.count(Cars::CarTier::D));
    EXPECT_EQ(races->Tournaments.at(Cars::CarTier::D)->Races.size(), static_cast<size_t>(Onboarding::DTournamentRacesCount));
    EXPECT_EQ(races->Campaign->Section, Races::RaceSectionType::Campaign);
    ASSERT_TRUE(races->Campaign->CounterRPGAttribute);
    EXPECT_FALSE(races->Duels.empty());
    EXPECT_FALSE(races->Online.empty());
    EXPECT_FALSE(races->Tournaments.empty());
    EXPECT_FALSE(races->CarTournaments.empty());
    for (const auto& [tier, duel] : races->Duels) EXPECT_EQ(duel->Section, Races::RaceSectionType::Duel);
    for (const auto& [tier, online] : races->Online) {
        EXPECT_EQ(online->Section, Races::RaceSectionType::Online);
        for (const auto& race : online->Races) EXPECT_FALSE(race->LeaderboardID.empty());
    }
    // Frozen: saves count progress against these collections' counters.
    EXPECT_EQ(races->FindCollection(1), races->Campaign);
    EXPECT_EQ(races->Campaign->CounterRPGAttribute->ID(), 77);
}

TEST_F(RacesContent, EveryCollectionHasItsHeaderArt)
{
    // Art keys are stored without an extension and relative to the content directory, so the path
    // is completed here before the file is looked for.
    auto exists = [](const std::string& key) { return std::filesystem::exists(Korrin::Core::ContentFiles::Directory() / (key + ".svg")); };
    for (const auto& collection : races->Collections) {
        EXPECT_TRUE(exists(collection->TypeIcon)) << collection->Name << ": " << collection->TypeIcon;
        EXPECT_TRUE(exists(collection->Background)) << collection->Name << ": " << collection->Background;
    }
}

TEST_F(RacesContent, TheOnboardingRunsItsOwnFirstRaceThenTheFirstTournamentRace)
{
    ASSERT_TRUE(races->FirstRace);
    EXPECT_EQ(races->FirstRace->ID, 100); // frozen: the race finish asks for it by this race
    EXPECT_EQ(races->FirstRace->Fuel, 0);
    EXPECT_EQ(races->FirstRace->OnlineTickets, 0);
    // The first race must stay outside the collections; listing it in one would make it count
    // towards that collection's number of races as well.
    for (const auto& collection : races->Collections)
        for (const auto& race : collection->Races) EXPECT_NE(race, races->FirstRace) << collection->Name;
    ASSERT_TRUE(races->FirstTournamentRace);
    const auto& tournament = races->Tournaments.at(Cars::CarTier::D);
    // Compares the objects and not just their ids, so reordering the tier-D tournament also
    // changes which race the onboarding must point to.
    EXPECT_EQ(tournament->Races.front(), races->FirstTournamentRace);
    EXPECT_EQ(tournament->CounterRPGAttribute->ID(), 76);
}

namespace {

// A race between two computer drivers on the fixed step, as the race scene runs it.
class FirstRaceRun : public Testing::EngineFixture {
protected:
    FirstRaceRun()
    {
        cars = ZorvaneDatabase::LoadFromContent();
        worlds = Korrin::Worlds::WorldsGameDatabase::LoadFromContent();
        Korrin::RPG::Items::ItemInfoMetaDataTypes types;
        Items::ZorvaneItemInfoMetaData::Register(types);
        items = Korrin::RPG::Items::ItemsGameDatabase::LoadFromContent(types);
        rpg = Korrin::RPG::RPGGameDatabase::LoadFromContent();
        cars->InitializeCache();
        items->InitializeCache();
        rpg->InitializeCache();
        races = Races::RaceContent::LoadFromContent({cars.get(), worlds.get(), items.get(), rpg.get()});
        carsService = std::make_shared<Cars::CarsService>(cars);
        // The locator is a single shared instance, so what is registered here outlives the fixture
        // unless the destructor clears it.
        Korrin::Architecture::AppServiceLocator::Instance().Register(carsService, Korrin::Architecture::ServiceLocatorScope::Application);
    }
    // Empties the shared locator so that the next test does not find this one's car service.
    ~FirstRaceRun() override { Korrin::Architecture::AppServiceLocator::Instance().Clear(); }

    std::shared_ptr<ZorvaneDatabase> cars;
    std::shared_ptr<Korrin::Worlds::WorldsGameDatabase> worlds;
    std::shared_ptr<Korrin::RPG::Items::ItemsGameDatabase> items;
    std::shared_ptr<Korrin::RPG::RPGGameDatabase> rpg;
    std::shared_ptr<Races::RaceContent> races;
    std::shared_ptr<Cars::CarsService> carsService;
};

} // namespace

// A new player with any start car who launches and shifts decently (every judgement good, none
// perfect, no nitro) beats the first race's opponent as its session builds it.
TEST_F(FirstRaceRun, ANewPlayerWhoShiftsDecentlyWinsTheFirstRace)
{
    const auto& race = races->FirstRace;
    ASSERT_TRUE(race);
    // Each start car gets its own session and its own pair of runs, so one weak car cannot hide
    // behind a faster one.
    for (int carId : Cars::CarsShopService::START_CAR_IDS) {
        SCOPED_TRACE(carId);
        auto car = carsService->CreareCarData(carId);
        ASSERT_TRUE(car);
        // The seed is derived from the race itself, and the opponent's car is read from the
        // session and not chosen by the test.
        Races::RaceSession session(race, car, Races::RaceSession::GetSeed(*race), 0, nullptr);
        ASSERT_TRUE(session.AICar);
        const auto& ai = race->OpponentAI;
        // The three numbers are the chances of a perfect shift, a good shift and nitro, in the
        // same order as for the opponent below: 0, 1, 0 means good every time, never perfect, no
        // nitro.
        auto player = Testing::RaceCar::Make(car, 0, 1, 0);
        auto opponent = Testing::RaceCar::Make(session.AICar, ai.PerfectShiftChance, ai.GoodShiftChance, ai.UseNitroChance);
        player.Race();
        opponent.Race();
        // Both cars must have finished before their times mean anything, so an unfinished run ends
        // the test before the comparison.
        ASSERT_TRUE(player.simulation->Finished());
        ASSERT_TRUE(opponent.simulation->Finished());
        EXPECT_GT(player.simulation->RaceTime(), 10); // a real quarter mile
        // The lower time wins and a tie is not enough. If the opponent's upgrades or its chances
        // are raised, this is the check that shows which start car can no longer win.
        EXPECT_LT(player.simulation->RaceTime(), opponent.simulation->RaceTime());
    }
}
