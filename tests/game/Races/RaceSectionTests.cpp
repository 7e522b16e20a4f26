/*
 * Checks how a race section turns a progress counter into the current race, and which collections
 * the providers offer for a car. The account made in SetUp holds the counters, and Count writes
 * the one that belongs to a collection. A section reads its counter when it is built and again in
 * RefreshRace, so the tests set the count first. Tournament providers also ask the service locator
 * which tiers the garage holds, and the finished D tournament opens the car tournaments.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/Cars/CarEntity.h"
#include "game/Races/CampaignRaceProvider.h"
#include "game/Races/CarTournamentRaceProvider.h"
#include "game/Races/DuelRaceProvider.h"
#include "game/Races/IGarageCarTiers.h"
#include "game/Races/OnlineRaceProvider.h"
#include "game/Races/RaceSection.h"
#include "game/Races/TournamentRaceProvider.h"
#include "tests/game/Races/RaceTestWorld.h"

using DragRacing::RaceSection;
using DragRacing::Cars::CarTier;

namespace {

// Answers from a fixed list in place of a real garage. An empty list means that no tier is owned.
class OwnedTiers final : public DragRacing::Races::IGarageCarTiers {
public:
    explicit OwnedTiers(std::vector<CarTier> tiers) : _tiers(std::move(tiers)) {}
    bool AnyCar(CarTier tier) const override { return std::find(_tiers.begin(), _tiers.end(), tier) != _tiers.end(); }

private:
    std::vector<CarTier> _tiers;
};

class RaceSections : public Testing::RaceTestWorld {
protected:
    void SetUp() override { account = CreateAccount(); }

    // Goes through the collection's own counter, so the collection must have one. The online
    // collections have none and can't be passed here.
    void Count(const DragRacing::Races::RaceCollectionData& collection, float value)
    {
        SetCounter(account, *collection.CounterRPGAttribute, value);
    }

    Korrin::RPG::RPGAttributesComponent* account = nullptr;
};

// Keeps the order of the list, so comparing ids also checks the order in which races are offered.
std::vector<int> Ids(const std::vector<std::shared_ptr<DragRacing::Races::RaceData>>& list)
{
    std::vector<int> ids;
    for (const auto& race : list) ids.push_back(race->ID);
    return ids;
}

} // namespace

TEST_F(RaceSections, CampaignProgressFollowsTheCounter)
{
    const auto& campaign = *races->Campaign;
    // Three races are done, so the next one is at index 3, which is race 4. Progress is 3 of 7.
    Count(campaign, 3);
    RaceSection section(races->Campaign, account);
    EXPECT_EQ(Ids(section.GetUnifinishedRaces()), (std::vector<int>{4, 5, 6, 7}));
    EXPECT_EQ(section.CurrentRaceData->ID, 4);
    EXPECT_FLOAT_EQ(section.Progress, 3.0f / 7);

    std::vector<std::shared_ptr<DragRacing::Races::RaceData>> raised;
    section.OnCurrentRaceDataChanged.Subscribe([&](std::shared_ptr<DragRacing::Races::RaceData> r) { raised.push_back(r); });
    // Writing the counter does not reach the section by itself. Only RefreshRace with the
    // section's own attribute makes it look again.
    Count(campaign, 7);
    section.RefreshRace(races->Duels.at(CarTier::D)->CounterRPGAttribute.get()); // another counter: nothing
    EXPECT_TRUE(raised.empty());
    section.RefreshRace(campaign.CounterRPGAttribute.get());
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_EQ(raised[0], nullptr); // every race is done
    EXPECT_FALSE(section.CurrentRaceData);
    EXPECT_FLOAT_EQ(section.Progress, 3.0f / 7); // not recomputed

    Count(campaign, -4); // a damaged save can't point before the first race
    EXPECT_EQ(RaceSection(races->Campaign, account).CurrentRaceData->ID, 1);
}

TEST_F(RaceSections, DuelsPickTheCountedRaceAndGuardTheIndex)
{
    Engine::LogCapture logs;
    auto duels = races->Duels.at(CarTier::D);
    // For duels the count is an index into the races, so 1 picks the second. Unlike the campaign,
    // the list of unfinished races stays complete.
    Count(*duels, 1);
    RaceSection section(duels, account);
    EXPECT_EQ(section.CurrentRaceData, duels->Races[1]);
    EXPECT_EQ(section.GetUnifinishedRaces().size(), duels->Races.size());

    Count(*duels, 3); // past the last duel
    EXPECT_FALSE(RaceSection(duels, account).CurrentRaceData);
    EXPECT_TRUE(logs.Contains(Engine::LogLevel::Warning, "Duel counter 3"));

    // Without a counter the section settles on the first race and reports no progress.
    auto online = races->Online.at(CarTier::D);
    EXPECT_EQ(RaceSection(online, account).CurrentRaceData, online->Races[0]);
    EXPECT_FLOAT_EQ(RaceSection(online, account).Progress, 0.0f); // no counter

    // Works on a copy, so clearing the races leaves the loaded campaign as it was. With no races
    // there is nothing to divide by, and progress must be a plain 0.
    auto empty = std::make_shared<DragRacing::Races::RaceCollectionData>(*races->Campaign);
    empty->Races.clear();
    RaceSection none(empty, account);
    EXPECT_FALSE(none.CurrentRaceData);
    EXPECT_EQ(none.Progress, 0.0f);
}

TEST_F(RaceSections, ProvidersOfferWhatTheGarageAndProgressAllow)
{
    auto car = std::make_shared<DragRacing::Cars::CarData>();
    car->CarEntity = cars->GetCar(2); // tier C
    auto* object = Engine::GameObject::Create("Providers");
    auto* campaign = object->AddComponent<DragRacing::CampaignRaceProvider>();
    auto* duel = object->AddComponent<DragRacing::DuelRaceProvider>();
    auto* online = object->AddComponent<DragRacing::OnlineRaceProvider>();
    auto* tournament = object->AddComponent<DragRacing::Races::TournamentRaceProvider>();
    auto* carTournament = object->AddComponent<DragRacing::Races::CarTournamentRaceProvider>();
    campaign->_campaign = races->Campaign;
    duel->_data = races->Duels;
    online->_data = races->Online;
    tournament->_data = races->Tournaments;
    carTournament->_data = races->CarTournaments;

    // The campaign does not depend on the car, so even a null car gets it. Duels and online races
    // go by the car's tier and offer nothing without a car or without its entity.
    EXPECT_EQ(campaign->GetRacesSections(nullptr), DragRacing::RaceCollections{races->Campaign});
    EXPECT_EQ(duel->GetRacesSections(car.get()), DragRacing::RaceCollections{races->Duels.at(CarTier::C)});
    EXPECT_EQ(online->GetRacesSections(car.get()), DragRacing::RaceCollections{races->Online.at(CarTier::C)});
    EXPECT_TRUE(duel->GetRacesSections(nullptr).empty());
    auto noPack = std::make_shared<DragRacing::Cars::CarData>();
    EXPECT_TRUE(online->GetRacesSections(noPack.get()).empty());

    EXPECT_TRUE(tournament->GetRacesSections(car.get()).empty()); // no garage: no tier is open
    // The interface is named as the template argument, because the provider looks the service up
    // under that type and not under the test's class.
    Korrin::Architecture::AppServiceLocator::Instance().Register<DragRacing::Races::IGarageCarTiers>(
        std::make_shared<OwnedTiers>(std::vector{CarTier::D, CarTier::C}), Korrin::Architecture::ServiceLocatorScope::Application);
    const auto tournamentD = races->Tournaments.at(CarTier::D);
    // The car is tier C, but the D tournament is offered as well, since the garage holds both
    // tiers.
    EXPECT_EQ(tournament->GetRacesSections(car.get()), (DragRacing::RaceCollections{tournamentD, races->Tournaments.at(CarTier::C)}));
    EXPECT_TRUE(carTournament->GetRacesSections(car.get()).empty()); // the D cup is not done yet

    // A count equal to the number of races finishes the D tournament. It drops out of the offer,
    // and the D car tournaments open in turn.
    Count(*tournamentD, static_cast<float>(tournamentD->Races.size()));
    EXPECT_EQ(tournament->GetRacesSections(car.get()), DragRacing::RaceCollections{races->Tournaments.at(CarTier::C)});
    const auto axel = races->CarTournaments.at(CarTier::D).Races;
    EXPECT_EQ(carTournament->GetRacesSections(car.get()), axel);
    // At a count of 3 this cup is finished too, and nothing is left to offer.
    Count(*axel[0], 3);
    EXPECT_TRUE(carTournament->GetRacesSections(car.get()).empty());
}
