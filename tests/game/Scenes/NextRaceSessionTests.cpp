/*
 * Checks which race a result window offers next, and how race results turn into scores and text.
 * The fixture edits copies of content races into a small collection; each case sets the campaign
 * counter, builds the session just run with Current and hands both to CreateNextSession. The
 * counter picks the race by index, while tier, named car and the end of the list can stop the run.
 * The regulation seed is static state, so the test that looks at it first sets a known value.
 */
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "game/Cars/CarsService.h"
#include "game/Races/RaceSession.h"
#include "engine/ui/TextLabel.h"
#include "game/UI/GameResult/BaseGameResultWindowPresenter.h"
#include "game/UI/GameResult/CarGameResultView.h"
#include "game/UI/GameResult/OnlineGameResultWindowPresenter.h"
#include "tests/game/Races/RaceTestWorld.h"

using namespace DragRacing;

namespace {

// A collection of four races over the content's campaign counter: a fixed-seed race, one seeded
// by the regulation seed, one for another tier and one for a named car.
class NextRaceSession : public Testing::RaceTestWorld {
protected:
    NextRaceSession()
    {
        attributes = CreateAccount();
        // The collection and its races are copied before they are edited, so the content database
        // keeps its own seeds, tiers and cars.
        collection = std::make_shared<Races::RaceCollectionData>(*races->Campaign);
        auto copy = [&](std::int32_t id) { return std::make_shared<Races::RaceData>(*races->FindRace(id)); };
        auto fixed = copy(1), regulation = copy(2), otherTier = copy(3), namedCar = copy(4), fixedAgain = copy(5);
        regulation->Seed = Races::SeedType::RegulationRaceSeed;
        otherTier->RequiredCarTier = Cars::CarTier::C;
        namedCar->RequiredCar = cars->Cars.front();
        // Indices here are not content ids: index 2 holds the copy of race 5, index 3 the tier C
        // race and index 4 the named car race. The cases below count in these indices.
        collection->Races = {fixed, regulation, fixedAgain, otherTier, namedCar};
        car = Cars::CarsService(cars).CreareCarData(1);
    }
    std::shared_ptr<Races::RaceSession> Current(int index, std::int32_t winCounter)
    {
        const auto& race = collection->Races[static_cast<size_t>(index)];
        return std::make_shared<Races::RaceSession>(race, car, Races::RaceSession::GetSeed(*race), winCounter, collection);
    }

    Korrin::RPG::RPGAttributesComponent* attributes = nullptr;
    std::shared_ptr<Races::RaceCollectionData> collection;
    std::shared_ptr<Cars::CarData> car;
};

} // namespace

TEST_F(NextRaceSession, FollowsTheCounterWithinTheCollectionTierAndCar)
{
    struct Case {
        const char* what;
        int current;     // the race just run
        float counter;   // the counter as the finish left it
        bool won;
        bool autoincrement;
        std::optional<int> next;  // the race offered, none for no next race
        bool rematch;
        std::int32_t winCounter;
    };
    // With autoincrement the expected win counter is the counter plus one: in the first row the
    // counter is 1, so race 1 is offered with 2. Rematch follows the offered race, not the one
    // just run: in the fourth row race 2 was lost, the counter is 0, and fixed-seed race 0 comes
    // back as a rematch.
    const Case cases[] = {
        {"a win goes on to the race at the moved counter", 0, 1, true, true, 1, false, 2},
        {"a loss at a fixed-seed race is its rematch", 0, 0, false, true, 0, true, 1},
        {"a loss at a regulation race offers it again, not as a rematch", 1, 1, false, true, 1, false, 2},
        {"a loss in a later race offers the race at the counter", 2, 0, false, true, 0, true, 1},
        {"another tier ends the run", 2, 3, true, true, std::nullopt, false, 0},
        {"a named car ends the run", 2, 4, true, true, std::nullopt, false, 0},
        {"past the end there is none", 4, 5, true, true, std::nullopt, false, 0},
        {"without autoincrement the win counter stays the session's", 0, 1, true, false, 1, false, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        collection->AutoincrementCounterAfterWin = c.autoincrement;
        SetCounter(attributes, *collection->CounterRPGAttribute, c.counter);
        // The session's own win counter is 7, a value the counter plus one does not reach in any
        // row, so the last row can tell a kept value from a computed one.
        const auto current = Current(c.current, 7);
        const auto next = UI::BaseGameResultWindowPresenter::CreateNextSession(*current, attributes, c.won);
        ASSERT_EQ(next != nullptr, c.next.has_value());
        if (!next) continue;
        EXPECT_EQ(next->RaceData, collection->Races[static_cast<size_t>(*c.next)]);
        EXPECT_EQ(next->Rematch, c.rematch);
        EXPECT_EQ(next->WinCounterValue, c.winCounter);
        EXPECT_EQ(next->PlayerCar, car);
        EXPECT_EQ(next->RaceCollection, collection);
    }
}

TEST_F(NextRaceSession, TheRegulationSeedChangesEvenWithoutACollection)
{
    Races::RaceSession::RegulationRaceSeed() = 12345;
    // A default session has no collection, so there is no next race to offer, yet the call must
    // still replace the seed set above.
    Races::RaceSession quick;
    quick.PlayerCar = car;
    EXPECT_EQ(UI::BaseGameResultWindowPresenter::CreateNextSession(quick, attributes, true), nullptr);
    EXPECT_NE(Races::RaceSession::RegulationRaceSeed(), 12345);
}

TEST(OnlineResultScore, IsTheRaceTimeInWholeMillisecondsTruncated)
{
    EXPECT_EQ(UI::OnlineGameResultWindowPresenter::ScoreOf(10.5f), 10500u);
    // 9.8765 seconds is about 9876.5 ms; the fraction is cut off, so the score is 9876 and not
    // 9877.
    EXPECT_EQ(UI::OnlineGameResultWindowPresenter::ScoreOf(9.8765f), 9876u);
    EXPECT_EQ(UI::OnlineGameResultWindowPresenter::ScoreOf(0), 0u);
}

TEST_F(NextRaceSession, ACarResultReadsInTheChosenSpeedUnit)
{
    auto* object = Engine::GameObject::Create("CarResult");
    auto* view = object->AddComponent<UI::CarGameResultView>();
    auto label = [object](const char* name) { return Engine::GameObject::Create(name, object)->AddComponent<Engine::TextLabel>(); };
    view->_raceTime = label("RaceTime");
    view->_0to100_Time = label("Acceleration");
    view->_0to100_TimeImage = label("AccelerationLabel");
    view->_maxSpeed = label("MaxSpeed");
    view->SetRaceTime(10.5f);
    EXPECT_EQ(view->_raceTime->Text, "10.500");
    // Speeds come in as metres per second: 50 times 3.6 is 180 km/h, and the same 50 is 111.85
    // mph.
    view->SetMaxSpeed(50, true);
    EXPECT_EQ(view->_maxSpeed->Text, "111.85 MPH");
    view->SetMaxSpeed(50, false);
    EXPECT_EQ(view->_maxSpeed->Text, "180.00 KPH");
    // The first time belongs to 0-100 km/h and the second to 0-60 mph; the flag picks one. Here
    // the zero is picked and reads as dashes, although the other time is known.
    view->SetZeroToHundredTime(7.25f, 0, true);  // never reached 60 mph
    EXPECT_EQ(view->_0to100_Time->Text, "---");
    EXPECT_EQ(view->_0to100_TimeImage->Text, "0-60 MPH");
    view->SetZeroToHundredTime(7.25f, 6.9f, false);
    EXPECT_EQ(view->_0to100_Time->Text, "7.250");
    EXPECT_EQ(view->_0to100_TimeImage->Text, "0-100 KPH");
}
