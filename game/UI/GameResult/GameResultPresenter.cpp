/*
 * Adds the upgrades button and the sponsor payout to the common result window. The base SetData
 * does the main filling, and the sponsor offer comes after it, when the window already holds the
 * result.
 */
#include "game/UI/GameResult/GameResultPresenter.h"

#include "engine/core/GameObject.h"
#include "game/Races/Onboarding.h"
#include "game/UI/SponsorPayoutsPresenter.h"

namespace DragRacing::UI {

void GameResultPresenter::SetData(bool playerIsWinner, CarSimulation* playerSimulation, const std::vector<CarGameResult>& results,
                                  const Rewards& rewards, bool nextRaceBlocked)
{
    // Set on both outcomes, so the button's earlier state does not matter.
    if (auto* upgrades = _upgradesButton.Get()) upgrades->GetGameObject()->SetActive(Onboarding::Instance()->IsFirstRace());
    BaseGameResultWindowPresenter::SetData(playerIsWinner, playerSimulation, results, rewards, nextRaceBlocked);
    if (playerIsWinner)
        if (auto* sponsor = _sponsorPayoutsPresenter.Get()) sponsor->TryShow();
}

} // namespace DragRacing::UI
