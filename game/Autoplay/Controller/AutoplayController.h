#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/Cars/UpgradeCategory.h"

namespace Korrin::UI {
class IWindowPresenter;
class WindowManager;
} // namespace Korrin::UI

namespace DragRacing {

namespace Races {
class RaceSession;
}

// The balancing aid's decisions: what to claim, upgrade and race next in a session on the
// simulated clock, and when the session is over.
class AutoplayController : public Engine::Component {
public:
    static Engine::Event<>& OnSessionFinished();

    static void FinishSession();
    // Race on only after a win, with fuel for the next race, nothing to claim or upgrade, and a
    // next opponent of the player's tier at least 16 power points weaker.
    static bool CanStartNextRace(bool win, const Races::RaceSession* current, const Races::RaceSession* next);
    static bool CanClaimDailyLogin();
    static bool CanClaimTrophyRoad();
    static bool CanUpgrade();
    // Claims, upgrades, then opens the race selection or ends the session.
    static void HandleMainMenu(Korrin::UI::WindowManager& windowManager);

    void Initialize() {}
    void WindowManager_OnFocusedWindowChanged(Korrin::UI::IWindowPresenter* /*window*/) {}

    // Upgrades are bought in this category order, each until it refuses.
    static constexpr Cars::UpgradeCategory UpgradeOrder[] = {Cars::UpgradeCategory::Nitro,        Cars::UpgradeCategory::Suspension,
                                                             Cars::UpgradeCategory::Transmission, Cars::UpgradeCategory::Clutch,
                                                             Cars::UpgradeCategory::Intake,       Cars::UpgradeCategory::Tires,
                                                             Cars::UpgradeCategory::Engine};
};

} // namespace DragRacing
