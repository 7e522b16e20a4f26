/*
 * Fills a result window after a race and carries the player on to the next race or the menu.
 * SetData pushes cars, rewards and menu badges to the view and has CreateNextSession build a
 * follow-up session, which waits in _nextRaceSession until NextRace registers it application-wide
 * and loads the game scene. Initialize must run before SetData: without the session it caches, no
 * next race is offered. NextRace and OpenMainMenu share _leaving, so whichever gets through first
 * shuts out the other.
 */
#include "game/UI/GameResult/BaseGameResultWindowPresenter.h"

#include <cmath>

#include "engine/core/Time.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "game/Cars/GarageService.h"
#include "game/Races/RaceCounters.h"
#include "game/RewardSystems/TrophyRoad.h"
#include "game/Services/FuelService.h"
#include "game/Services/OnlineTicketService.h"
#include "game/Users/IUsersService.h"

namespace DragRacing::UI {

namespace {

using Korrin::Architecture::AppServiceLocator;
using Korrin::Architecture::ServiceLocatorScope;

template <class T>
std::shared_ptr<T> App()
{
    return AppServiceLocator::Instance().Get<T>(ServiceLocatorScope::Application);
}

// Where a race stands in its collection; -1 when it is not in it.
int IndexOf(const Races::RaceCollectionData& collection, const Races::RaceData* race)
{
    // Compares addresses, not contents, so a separate copy of the same race counts as not found.
    // The third race gives 2, which HandleNextRace turns into number 3.
    for (size_t i = 0; i < collection.Races.size(); ++i)
        if (collection.Races[i].get() == race) return static_cast<int>(i);
    return -1;
}

} // namespace

void BaseGameResultWindowPresenter::Initialize()
{
    WindowPresenter::Initialize();
    _fuelService = App<Services::FuelService>();
    _onlineTicketService = App<Services::OnlineTicketService>();
    _raceSession = App<Races::RaceSession>();
    _accountAttributes = Races::RaceCounters::AccountAttributes();
    _trophyRoad = App<RewardSystems::TrophyRoad>();
    _garageService = App<Services::GarageService>();
    _usersService = App<Users::IUsersService>();
}

void BaseGameResultWindowPresenter::SetData(bool playerIsWinner, CarSimulation*, const std::vector<CarGameResult>& results,
                                            const Rewards& rewards, bool nextRaceBlocked)
{
    auto* view = View();
    // The window has two slots, filled in the caller's order; a third result is ignored.
    for (size_t slot = 0; slot < results.size() && slot < 2; ++slot)
        if (view) view->SetCarGameResult(results[slot], static_cast<int>(slot));
    // The model gets its own copy of the list, while the items in it stay shared with the caller.
    _rewardsDataModel = std::make_shared<Korrin::UI::ListDataModel<std::shared_ptr<Korrin::RPG::Items::Item>>>(
        std::make_shared<Rewards>(rewards), nullptr);
    if (view) view->SetRewards(_rewardsDataModel);
    // When the next race is blocked, CreateNextSession is not called at all, so the regulation
    // seed keeps its value too. A win must be written to the collection's counter before this
    // point, because the index of the next race is read from there.
    _nextRaceSession = nextRaceBlocked || !_raceSession ? nullptr : CreateNextSession(*_raceSession, _accountAttributes.Get(), playerIsWinner);
    HandleNextRace(playerIsWinner, _nextRaceSession);
    if (!view) return;
    view->SetMainMenu(true);
    view->ShowMainMenuNotifications(_trophyRoad && _trophyRoad->AnyClaim(), _garageService && _garageService->AnyUpgrade());
}

std::shared_ptr<Races::RaceSession> BaseGameResultWindowPresenter::CreateNextSession(const Races::RaceSession& current,
                                                                                     const Korrin::RPG::RPGAttributesComponent* attributes,
                                                                                     bool playerIsWinner)
{
    // New opponents for races seeded by the regulation seed, whatever follows.
    Races::RaceSession::RegulationRaceSeed() = static_cast<std::int32_t>(static_cast<std::uint32_t>(Engine::Time::Now().Ticks()));
    const auto& collection = current.RaceCollection;
    if (!collection) return nullptr;
    // A collection without a counter attribute offers its first race each time.
    const std::int32_t index = collection->CounterRPGAttribute ? Races::RaceCounters::CounterIndex(*collection, attributes) : 0;
    // With five races, index 5 means the collection is finished and there is no next race.
    if (index >= static_cast<std::int32_t>(collection->Races.size())) return nullptr;
    const auto& next = collection->Races[static_cast<size_t>(index)];
    if (!next || !current.RaceData) return nullptr;
    // The new session takes over the current PlayerCar, so a race that asks for another tier or
    // car cannot follow directly.
    if (next->RequiredCarTier != current.RaceData->RequiredCarTier || next->RequiredCar != current.RaceData->RequiredCar) return nullptr;
    // A lost race with another seed type is offered as a plain next race, not as a rematch.
    const bool rematch = !playerIsWinner && next->Seed == Races::SeedType::FixedSeed;
    // This is the value the counter takes if the new race is won: for the race at index 2 it is 3.
    // Without autoincrement the current session's value is handed on unchanged.
    const std::int32_t winCounterValue = collection->AutoincrementCounterAfterWin ? index + 1 : current.WinCounterValue;
    auto session = std::make_shared<Races::RaceSession>(next, current.PlayerCar, Races::RaceSession::GetSeed(*next), winCounterValue, collection);
    session->Rematch = rematch;
    return session;
}

void BaseGameResultWindowPresenter::HandleNextRace(bool, const std::shared_ptr<Races::RaceSession>& next)
{
    auto* view = View();
    if (!view) return;
    if (!next) {
        view->SetNextRace(false, false, 0, 0, nullptr);
        return;
    }
    // A race that is not in its collection gets -1 + 1 = 0, the same number as a session without a
    // collection. The race count passed below is 0, which makes GameResultView disable the "(n/m)"
    // text.
    const int number = next->RaceCollection ? IndexOf(*next->RaceCollection, next->RaceData.get()) + 1 : 0;
    view->SetNextRace(true, next->Rematch, number, 0, next->RaceData);
}

void BaseGameResultWindowPresenter::NextRace()
{
    if (!_nextRaceSession || _leaving) return;
    const auto& race = *_nextRaceSession->RaceData;
    // Fuel is tested before tickets, and nothing is consumed until both tests pass. The refill
    // branches return with _leaving still false, so the button works again after a refill.
    if (_fuelService && !_fuelService->HasFuel(race.Fuel)) {
        if (_openFuelRefill) _openFuelRefill();
        return;
    }
    if (_onlineTicketService && !_onlineTicketService->HasTickets(race.OnlineTickets)) {
        if (_openTicketRefill) _openTicketRefill();
        return;
    }
    _leaving = true;
    if (_fuelService) _fuelService->ConsumeFuel(race.Fuel, false);
    if (_onlineTicketService) _onlineTicketService->ConsumeFuel(race.OnlineTickets, false);
    // The scene's session stays alive with the presenters that hold it until the scene goes.
    AppServiceLocator::Instance().Register<Races::RaceSession>(_nextRaceSession, ServiceLocatorScope::Application);
    // Loading comes after the registration, so the gameplay presenter of the loaded scene looks up
    // the new session.
    if (auto* load = _loadGame.Get()) load->Load();
}

void BaseGameResultWindowPresenter::OpenMainMenu()
{
    if (_leaving) return;
    _leaving = true;
    if (auto* load = _loadMainMenu.Get()) load->Load();
}

} // namespace DragRacing::UI
