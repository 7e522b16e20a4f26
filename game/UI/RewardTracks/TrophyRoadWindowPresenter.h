#pragma once

#include <memory>

#include "framework/UI/WindowManager.h"
#include "game/RewardSystems/TrophyRoad.h"
#include "game/UI/RewardTracks/ITrophyRoadView.h"
#include "game/UI/RewardTracks/RewardTrackWindowPresenter.h"

namespace DragRacing::UI {

// The trophy road window, opened from the main menu.
class TrophyRoadWindowPresenter : public RewardTrackWindowPresenter<ITrophyRoadView, RewardSystems::TrophyRoad> {
protected:
    void Initialize() override;

private:
    std::shared_ptr<Korrin::UI::WindowManager> _windowManager;
};

} // namespace DragRacing::UI
