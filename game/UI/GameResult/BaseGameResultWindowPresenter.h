#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/Core/LoadScene.h"
#include "framework/UI/ListDataModel.h"
#include "framework/RPG/RPGAttributesComponent.h"
#include "framework/UI/WindowPresenter.h"
#include "game/Races/RaceSession.h"
#include "game/UI/GameResult/IGameResultView.h"

namespace DragRacing {
class CarSimulation;
}
namespace DragRacing::Services {
class FuelService;
class GarageService;
class OnlineTicketService;
}
namespace DragRacing::RewardSystems {
class TrophyRoad;
}
namespace DragRacing::Users {
class IUsersService;
}

namespace DragRacing::UI {

// Both result windows: the race just run, what it paid, the next race of the collection (or the
// rematch of the race just lost) and the way back to the main menu.
class BaseGameResultWindowPresenter : public Korrin::UI::WindowPresenter<IGameResultView> {
public:
    using Rewards = std::vector<std::shared_ptr<Korrin::RPG::Items::Item>>;

    virtual void SetData(bool playerIsWinner, CarSimulation* playerSimulation, const std::vector<CarGameResult>& results,
                         const Rewards& rewards, bool nextRaceBlocked);
    void NextRace();
    void OpenMainMenu();

    // The race after current for this result, or none: past the collection's end, another tier or
    // required car, or no collection. Sets the regulation seed first, whatever follows.
    static std::shared_ptr<Races::RaceSession> CreateNextSession(const Races::RaceSession& current,
                                                                 const Korrin::RPG::RPGAttributesComponent* attributes,
                                                                 bool playerIsWinner);

    const std::shared_ptr<Races::RaceSession>& NextSession() const { return _nextRaceSession; }

    // Set by the scene builder.
    Engine::Ref<Korrin::Core::LoadScene> _loadMainMenu;
    Engine::Ref<Korrin::Core::LoadScene> _loadGame;
    // The refill windows, opened additively when the next race's fuel or tickets are short.
    std::function<void()> _openFuelRefill;
    std::function<void()> _openTicketRefill;

protected:
    void Initialize() override;

    std::shared_ptr<Services::FuelService> _fuelService;
    std::shared_ptr<Services::OnlineTicketService> _onlineTicketService;
    // Held, not only looked up: it stays alive for this scene after a next race replaces it.
    std::shared_ptr<Races::RaceSession> _raceSession;
    Engine::Ref<Korrin::RPG::RPGAttributesComponent> _accountAttributes;
    std::shared_ptr<Races::RaceSession> _nextRaceSession;
    std::shared_ptr<Korrin::UI::ListDataModel<std::shared_ptr<Korrin::RPG::Items::Item>>> _rewardsDataModel;
    std::shared_ptr<RewardSystems::TrophyRoad> _trophyRoad;
    std::shared_ptr<Services::GarageService> _garageService;
    std::shared_ptr<Users::IUsersService> _usersService;

private:
    void HandleNextRace(bool playerIsWinner, const std::shared_ptr<Races::RaceSession>& next);

    bool _leaving = false;  // the next race (or the menu) is on its way: a second press does nothing
};

} // namespace DragRacing::UI
