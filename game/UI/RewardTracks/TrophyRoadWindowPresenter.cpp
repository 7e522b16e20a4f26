/*
 * Extends the base window presenter's start-up by fetching the window manager from the scene
 * scope.
 */
#include "game/UI/RewardTracks/TrophyRoadWindowPresenter.h"

namespace DragRacing::UI {

void TrophyRoadWindowPresenter::Initialize()
{
    RewardTrackWindowPresenter::Initialize();
    _windowManager = ServiceLocator()->Get<Korrin::UI::WindowManager>(Korrin::Architecture::ServiceLocatorScope::Scene);
}

} // namespace DragRacing::UI
