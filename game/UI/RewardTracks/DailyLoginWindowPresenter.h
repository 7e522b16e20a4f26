#pragma once

#include "game/RewardSystems/DailyLogin.h"
#include "game/UI/RewardTracks/IDailyLoginView.h"
#include "game/UI/RewardTracks/RewardTrackWindowPresenter.h"

namespace DragRacing::UI {

// The daily login window, opened from the main menu.
class DailyLoginWindowPresenter : public RewardTrackWindowPresenter<IDailyLoginView, RewardSystems::DailyLogin> {};

} // namespace DragRacing::UI
