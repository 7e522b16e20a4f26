#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/UI/GameResult/BaseGameResultWindowPresenter.h"

namespace DragRacing::UI {

class SponsorPayoutsPresenter;

// The result window of every race outside the online section; a win offers the sponsor payout.
class GameResultPresenter final : public BaseGameResultWindowPresenter {
public:
    void SetData(bool playerIsWinner, CarSimulation* playerSimulation, const std::vector<CarGameResult>& results,
                 const Rewards& rewards, bool nextRaceBlocked) override;

    // Set by the scene builder.
    Engine::Ref<Engine::Button> _upgradesButton;
    Engine::Ref<SponsorPayoutsPresenter> _sponsorPayoutsPresenter;
};

} // namespace DragRacing::UI
