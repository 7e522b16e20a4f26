#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/ScopedSubscription.h"
#include "framework/RPG/Item.h"
#include "framework/RPG/ItemEntity.h"
#include "framework/RPG/ItemRarityEntity.h"
#include "framework/RPG/RPGAttributesComponent.h"
#include "framework/UI/WindowPresenter.h"
#include "game/Races/GameplayScreenPresenterEvents.h"
#include "game/Races/RaceSession.h"
#include "game/UI/GameResult/CarGameResult.h"
#include "game/UI/Gameplay/IGameplayScreenView.h"

namespace DragRacing {
class CarSimulation;
class DragRaceGameSession;
}
namespace DragRacing::Services {
class OnlineTicketService;
}
namespace DragRacing::Users {
class IUsersService;
}
namespace DragRacing::UI {
class ControlLayoutProfileBinder;
}

namespace DragRacing::UI {

// The race scene's screen for the whole race: one group per race state, the on-screen controls
// placed whenever it shows, and the race finish (winner, counters, personal best, logs, the
// race-finished event, rewards, save and the result window) when the race state becomes Finished.
class GameplayScreenPresenter final : public Korrin::UI::WindowPresenter<IGameplayScreenView>, public GameplayScreenPresenterEvents {
public:
    using Rewards = std::vector<std::shared_ptr<Korrin::RPG::Items::Item>>;

    void ShowView(Korrin::Architecture::MVP::ViewCallback callback = {}) override;
    void RefreshControlLayout();

    void RaceFinished();
    static CarGameResult GetCarGameResult(const CarSimulation& simulation, bool isWinner);
    Rewards GenerateRewards(bool isWinner);
    void PutRewardsToInventory(const Rewards& rewards);

    // Set by the scene builder.
    Engine::Ref<DragRaceGameSession> _gameSession;
    Engine::Ref<ControlLayoutProfileBinder> _controlLayoutProfileBinder;
    std::shared_ptr<Korrin::RPG::Items::ItemEntity> _coinsEntity;
    std::shared_ptr<Korrin::RPG::Items::ItemEntity> _trophyRoadPoint;
    std::shared_ptr<Korrin::RPG::Items::ItemRarityEntity> _rarity;

protected:
    void Initialize() override;
    void Deinitialize() override;

private:
    void GameState_RaceStateChanged(RaceState state);
    void PlayerCarSim_OnRaceFinished(CarSimulation* simulation);
    void OpenResultWindow(bool playerWon, const std::vector<CarGameResult>& results, const Rewards& rewards, bool nextRaceBlocked);

    std::vector<Engine::Ref<CarSimulation>> _carSimulations;
    Engine::Ref<CarSimulation> _playerCarSim;
    // Held for the scene: a next race may register another session meanwhile.
    std::shared_ptr<Races::RaceSession> _raceSession;
    std::shared_ptr<Users::IUsersService> _usersService;
    std::shared_ptr<Services::OnlineTicketService> _onlineTicketService;
    Engine::Ref<Korrin::RPG::RPGAttributesComponent> _accountAttributes;
    Engine::ScopedSubscription _raceStateChanged;
    Engine::ScopedSubscription _playerFinished;
    bool _finished = false;
};

} // namespace DragRacing::UI
