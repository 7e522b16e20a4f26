/*
 * Drives the onboarding through its public queries and checks each answer against loaded race
 * content. The fixture fills the instance from Onboarding::Instance() by hand with two races, two
 * tags, the coin item and a load scene that counts its calls. The tests then move the inputs
 * behind the answers: the race session in the application scope, the campaign and tournament
 * counters, the account's tags, the coins and the garage. The session is the link between writing
 * and reading, since StartFirstRace registers the one that IsFirstRace later looks at.
 */
#include <gtest/gtest.h>

#include "framework/Core/LoadScene.h"
#include "framework/Worlds/WorldsGameDatabase.h"
#include "game/Core/AttributeID.h"
#include "game/Core/TagID.h"
#include "game/Races/Onboarding.h"
#include "game/Races/RaceContent.h"
#include "game/Races/RaceSession.h"
#include "tests/game/Services/EconomyWorld.h"

using DragRacing::Onboarding;
using DragRacing::Races::RaceSession;
using Korrin::Architecture::AppServiceLocator;
using Korrin::Architecture::ServiceLocatorScope;
using Korrin::RPG::Generated::TagID;

namespace {

// Takes the place of the real load scene, so a test can tell from the count whether StartFirstRace
// asked for a load without a scene changing.
class CountingLoad final : public Korrin::Core::LoadScene {
public:
    void Load() override { ++loads; }
    int loads = 0;
};

class Onboardings : public Testing::EconomyWorld {
protected:
    // The order matters: the worlds get their cache before the race content is built from them,
    // and the races must be loaded before FindRace can supply the two races the onboarding
    // compares with.
    Onboardings()
    {
        worlds = Korrin::Worlds::WorldsGameDatabase::LoadFromContent();
        worlds->InitializeCache();
        races = DragRacing::Races::RaceContent::LoadFromContent({cars.get(), worlds.get(), items.get(), rpg.get()});
        onboarding = Onboarding::Instance();
        onboarding->_firstRace = races->FindRace(1);
        onboarding->_firstTournamentRace = races->FindRace(31);
        onboarding->_firstRaceDoneTag = rpg->GetTagByEntityID(TagID::Tutorial_FirstRaceDone);
        onboarding->_buyCClassCarShowed = rpg->GetTagByEntityID(TagID::Tutorial_BuyCClassCarShowed);
        onboarding->_coins = coins;
        loader = Engine::GameObject::Create("LoadGame")->AddComponent<CountingLoad>();
        onboarding->_loadGameScene = loader;
    }

    // Sets the base value first and recalculates after, so that the queries answer from the new
    // count and not from the one the attribute held before.
    void Count(std::int32_t id, float value)
    {
        attributes->GetAttributeByEntityID(id)->SetBaseValue(value);
        attributes->RecalculateAttribute(id);
    }
    void AddCar(int id) { garage->AddCar(carsService->CreareCarData(id)); }
    // A later call takes the place of the earlier session. The first test depends on this when it
    // goes through four sessions in a row.
    void Register(std::shared_ptr<RaceSession> session) { AppServiceLocator::Instance().Register(session, ServiceLocatorScope::Application); }

    std::shared_ptr<Korrin::Worlds::WorldsGameDatabase> worlds;
    std::shared_ptr<DragRacing::Races::RaceContent> races;
    Onboarding* onboarding = nullptr;
    CountingLoad* loader = nullptr;
};

} // namespace

TEST_F(Onboardings, OnlyARealRaceCountsAsTheFirstRace)
{
    EXPECT_FALSE(onboarding->IsFirstRace()); // no session
    Register(std::make_shared<RaceSession>()); // the menu's quick race
    EXPECT_FALSE(onboarding->IsFirstRace());
    // With no first race set, a bare pointer comparison could match a session that has no race
    // either. Two missing races must not count as the first race.
    onboarding->_firstRace = nullptr; // an onboarding without a first race against a quick race
    EXPECT_FALSE(onboarding->IsFirstRace());
    onboarding->_firstRace = races->FindRace(1);
    Register(std::make_shared<RaceSession>(races->FindRace(2), nullptr, 0, 0, nullptr));
    EXPECT_FALSE(onboarding->IsFirstRace());
    Register(std::make_shared<RaceSession>(races->FindRace(1), nullptr, 0, 0, nullptr));
    EXPECT_TRUE(onboarding->IsFirstRace());
    EXPECT_FALSE(onboarding->IsFirstTournamentRace());
    Register(std::make_shared<RaceSession>(races->FindRace(31), nullptr, 0, 0, nullptr));
    EXPECT_TRUE(onboarding->IsFirstTournamentRace());
}

TEST_F(Onboardings, ShiftTutorialStaysInTheFirstRaceAfterTheCampaignStarted)
{
    // Before any campaign race is counted the tutorial is required even without a session. At a
    // count of 1 it is not, until a session of race 1 makes it required again with the counter
    // unchanged.
    EXPECT_TRUE(onboarding->IsShiftTutorialRequired());
    Count(Onboarding::CampaignCounterID, 1);
    EXPECT_TRUE(onboarding->FirstCampaignRaceIsDone());
    EXPECT_FALSE(onboarding->IsShiftTutorialRequired());
    Register(std::make_shared<RaceSession>(races->FindRace(1), nullptr, 0, 0, nullptr));
    EXPECT_TRUE(onboarding->IsShiftTutorialRequired());
}

TEST_F(Onboardings, ProgressQueriesFollowTheCounters)
{
    struct Case {
        float campaign, tournament;
        bool firstCampaign, firstTournament, dCampaign, dTournament;
    };
    // The pairs sit on both sides of the limits: 1 for either first race, 7 for the D campaign and
    // 25 for the D tournament. The fractions show that a count isn't rounded up: 0.99 is not yet
    // 1, and 6.99 is not yet 7.
    for (const Case& c : {Case{0, 0, false, false, false, false}, Case{1, 0.99f, true, false, false, false},
                          Case{6.99f, 24, true, true, false, false}, Case{7, 25, true, true, true, true}}) {
        Count(Onboarding::CampaignCounterID, c.campaign);
        Count(Onboarding::TournamentCounterID, c.tournament);
        EXPECT_EQ(onboarding->FirstCampaignRaceIsDone(), c.firstCampaign) << c.campaign;
        EXPECT_EQ(onboarding->FirstTournamentRaceIsDone(), c.firstTournament) << c.tournament;
        EXPECT_EQ(onboarding->DCampaignIsDone(), c.dCampaign) << c.campaign;
        EXPECT_EQ(onboarding->DTournamentIsDone(), c.dTournament) << c.tournament;
    }
}

TEST_F(Onboardings, FirstRaceDoneIsTheAccountsTag)
{
    EXPECT_FALSE(onboarding->IsFirstRaceDone());
    onboarding->SetFirstRaceDone();
    EXPECT_TRUE(onboarding->IsFirstRaceDone());
    // Looks for the tag in the account's own tag component, so the answer above can't come from a
    // flag kept inside the onboarding.
    EXPECT_TRUE(tags->HasTag(onboarding->_firstRaceDoneTag.get()));
}

TEST_F(Onboardings, CClassCarIsRecommendedAboveSeventyThousandCoinsOnly)
{
    AddCar(1);
    struct Case {
        float campaign, tournament, coins;
        bool shown, cCar, expected;
    };
    // The first case meets all the conditions, and the others each break a single one: the coins
    // at exactly 70000, the campaign at 6, the tournament at 24, and the tag for an offer already
    // shown.
    for (const Case& c : {Case{7, 25, 70001, false, false, true}, Case{7, 25, 70000, false, false, false},
                          Case{6, 25, 70001, false, false, false}, Case{7, 24, 70001, false, false, false},
                          Case{7, 25, 70001, true, false, false}}) {
        Count(Onboarding::CampaignCounterID, c.campaign);
        Count(Onboarding::TournamentCounterID, c.tournament);
        // Empties the balance before giving the case's coins. Otherwise the sums would pile up,
        // and the second case would run with 140001 coins instead of 70000.
        inventory->Take(coins, Held(coins), nullptr, nullptr);
        Give(coins, c.coins);
        Step();
        // The loop never takes this tag away again, so a case that sets it has to come last.
        if (c.shown) tags->AddTag(onboarding->_buyCClassCarShowed);
        EXPECT_EQ(onboarding->BuyCClassCarIsRecomended(), c.expected) << c.campaign << " " << c.tournament << " " << c.coins;
    }
}

TEST_F(Onboardings, CClassCarIsNotRecommendedWhenTheGarageHasOne)
{
    Count(Onboarding::CampaignCounterID, 7);
    Count(Onboarding::TournamentCounterID, 25);
    Give(coins, 80000);
    Step();
    // Car 1 does not count as a C class car, which is why the recommendation still stands after it
    // is added.
    AddCar(1);
    EXPECT_TRUE(onboarding->BuyCClassCarIsRecomended());
    // Picks the first C tier car in the database instead of naming an id, so the test holds when
    // the car list is reordered. Cars whose data can't be created are passed over.
    for (const auto& car : cars->Cars)
        if (auto data = carsService->CreareCarData(car->ID()); data && data->CarTier() == DragRacing::Cars::CarTier::C) {
            garage->AddCar(data);
            break;
        }
    EXPECT_FALSE(onboarding->BuyCClassCarIsRecomended());
}

TEST_F(Onboardings, FirstCarWithoutNitroNeedsOneCarAndAPayableNitroStep)
{
    EXPECT_FALSE(onboarding->FirstCarWithoutNitro()); // no car
    AddCar(1);
    EXPECT_FALSE(onboarding->FirstCarWithoutNitro()); // the step can't be paid
    // Gives both currencies, so the nitro step is payable whichever of the two it costs.
    Give(coins, 1000000);
    Give(gems, 100000);
    Step();
    EXPECT_TRUE(onboarding->FirstCarWithoutNitro());
    // The balance is untouched here, so the second car alone turns the answer to false.
    AddCar(2);
    EXPECT_FALSE(onboarding->FirstCarWithoutNitro()); // two cars
}

TEST_F(Onboardings, StartFirstRaceRegistersTheFirstRaceAndLoadsTheRaceScene)
{
    // Registers an empty pointer over the garage, so the onboarding finds none. It must then
    // neither load the scene nor leave a session behind.
    AppServiceLocator::Instance().Register(std::shared_ptr<DragRacing::Services::GarageService>(), ServiceLocatorScope::Application);
    onboarding->StartFirstRace();
    EXPECT_EQ(loader->loads, 0);
    EXPECT_FALSE(AppServiceLocator::Instance().Get<RaceSession>(ServiceLocatorScope::Application));

    AppServiceLocator::Instance().Register(garage, ServiceLocatorScope::Application);
    AddCar(1);
    // A quick race session is already in place, and the start has to replace it with one for the
    // first race.
    Register(std::make_shared<RaceSession>());
    onboarding->StartFirstRace();
    EXPECT_EQ(loader->loads, 1);
    auto session = AppServiceLocator::Instance().Get<RaceSession>(ServiceLocatorScope::Application);
    ASSERT_TRUE(session);
    EXPECT_EQ(session->RaceData, onboarding->_firstRace);
    EXPECT_EQ(session->PlayerCar, garage->SelectedCar());
    EXPECT_EQ(session->WinCounterValue, 0);
    EXPECT_FALSE(session->RaceCollection);
    EXPECT_TRUE(onboarding->IsFirstRace());
}
