/*
 * Holds no state of its own: each call reads the application services afresh and treats an absent
 * one as a case to handle. CanStartNextRace settles the choice after a race, and whatever it turns
 * down for a claim or an upgrade is dealt with by HandleMainMenu on the next visit to the menu.
 * HandleMainMenu charges simulated time for what it does, so its test of the session's length
 * comes after the claims and upgrades. It leaves either by opening the race selection or by
 * raising the session event, whose subscriber moves the clock on.
 */
#include "game/Autoplay/Controller/AutoplayController.h"

#include "framework/Architecture/AppServiceLocator.h"
#include "framework/Core/ITimeService.h"
#include "framework/UI/WindowManager.h"
#include "game/Cars/CarData.h"
#include "game/Cars/GarageService.h"
#include "game/Cars/UpgradeCategory.h"
#include "game/Races/RaceData.h"
#include "game/Races/RaceSession.h"
#include "game/RewardSystems/DailyLogin.h"
#include "game/RewardSystems/RewardSystemTier.h"
#include "game/RewardSystems/TrophyRoad.h"
#include "game/Services/FuelService.h"
#include "game/Time/SimulatedTimeService.h"
#include "game/UI/Races/SelectRacePresenter.h"

namespace DragRacing {

namespace {

using Korrin::Architecture::AppServiceLocator;
using Korrin::Architecture::ServiceLocatorScope;
using RewardSystems::RewardState;

template <class T>
std::shared_ptr<T> App() { return AppServiceLocator::Instance().Get<T>(ServiceLocatorScope::Application); }

// The simulated clock when it is the registered one; the real clock is never moved.
void Advance(double seconds)
{
    // The cast gives null for another clock type and for no clock at all, so the call then does
    // nothing.
    auto time = App<Korrin::Core::ITimeService>();
    if (auto* simulated = dynamic_cast<Korrin::Core::SimulatedTimeService*>(time.get())) simulated->AddSeconds(seconds);
}

// Simulated seconds charged for each action, so that claims, upgrades and refills use up session
// time.
constexpr double ClaimSeconds = 10;
constexpr double PremiumClaimSeconds = 45;
constexpr double UpgradeSeconds = 20;
constexpr double AdRefillSeconds = 45;
constexpr int AdRefillFuel = 4;
// A session plays the first minutes of its hour.
constexpr int SessionMinutes = 12;
// Compared strictly: a player at 300 needs an opponent below 285, so 284 passes and 285 does not.
constexpr int WeakerOpponentMargin = 15;

} // namespace

Engine::Event<>& AutoplayController::OnSessionFinished()
{
    // Built on the first call, so a subscriber may come before or after the first raise without
    // any set-up order.
    static Engine::Event<> event;
    return event;
}

void AutoplayController::FinishSession() { OnSessionFinished().Raise(); }

bool AutoplayController::CanStartNextRace(bool win, const Races::RaceSession* current, const Races::RaceSession* next)
{
    (void)current;
    if (!next || !win) return false;
    auto fuel = App<Services::FuelService>();
    // A next race without data costs 0, and without a fuel service the cost is not checked at all.
    const std::int32_t cost = next->RaceData ? next->RaceData->Fuel : 0;
    if (fuel && !fuel->HasFuel(cost)) return false;
    // Anything waiting sends the player back to the main menu, the place where claims and upgrades
    // are carried out.
    if (CanClaimDailyLogin() || CanClaimTrophyRoad() || CanUpgrade()) return false;
    if (!next->AICar || !next->PlayerCar) return false;
    return next->AICar->CarTier() == next->PlayerCar->CarTier() &&
           next->AICar->PowerIndex() < next->PlayerCar->PowerIndex() - WeakerOpponentMargin;
}

bool AutoplayController::CanClaimDailyLogin()
{
    auto login = App<RewardSystems::DailyLogin>();
    return login && login->AnyClaim();
}

bool AutoplayController::CanClaimTrophyRoad()
{
    auto road = App<RewardSystems::TrophyRoad>();
    return road && road->AnyClaim();
}

bool AutoplayController::CanUpgrade()
{
    auto garage = App<Services::GarageService>();
    return garage && garage->AnyUpgrade();
}

void AutoplayController::HandleMainMenu(Korrin::UI::WindowManager& windowManager)
{
    auto garage = App<Services::GarageService>();
    // Without a selected car nothing opens and no session event is raised; the driver's stall
    // limit ends the session instead.
    if (!garage || !garage->SelectedCar()) return;

    // A claim goes ahead in its claim window; one the track refuses (an advertisement slot with
    // no advertisement, a claim window already showing) takes no time.
    auto claim = [&windowManager](RewardSystems::RewardSystemTier& tier, bool bonus) {
        // Success is read from the window stack: a claim that went through has pushed its window,
        // so the stack is taller than before.
        const size_t before = windowManager.Stack().size();
        if (bonus)
            tier.TryClaimBonusReward();
        else
            tier.TryClaimFreeReward();
        return windowManager.Stack().size() > before;
    };

    if (CanClaimDailyLogin())
        if (auto login = App<RewardSystems::DailyLogin>())
            for (const auto& tier : login->Tiers())
                if (tier->FreeRewardState() == RewardState::Unlocked && claim(*tier, false)) Advance(ClaimSeconds);

    if (CanClaimTrophyRoad())
        if (auto road = App<RewardSystems::TrophyRoad>())
            for (const auto& tier : road->Tiers()) {
                if (tier->FreeRewardState() == RewardState::Unlocked && claim(*tier, false)) Advance(ClaimSeconds);
                // A premium claim costs 45 + 10 = 55 seconds, against 10 for a free one.
                if (tier->BonusRewardState() == RewardState::Unlocked && claim(*tier, true)) {
                    Advance(PremiumClaimSeconds);
                    Advance(ClaimSeconds);
                }
            }

    if (CanUpgrade()) {
        // Charged once per visit, however many levels are bought below.
        Advance(UpgradeSeconds);
        // A pass that buys nothing ends it, whatever AnyUpgrade says.
        bool bought = true;
        // Each pass drains the categories in turn, and another follows only if the last one bought
        // something, which keeps the loop finite.
        while (garage->AnyUpgrade() && bought) {
            bought = false;
            for (const auto category : UpgradeOrder)
                while (garage->TryUpgrade(category, 0)) bought = true;
        }
    }

    auto time = App<Korrin::Core::ITimeService>();
    // Time spent above counts: entering at minute 11:30 and making one premium claim gives 12:25,
    // and the session ends. Without a clock there is no limit.
    if (!time || time->GetCurrentTime().Minute() < SessionMinutes) {
        auto fuel = App<Services::FuelService>();
        // One unit is enough to go and look for a race. A missing fuel service passes here too, so
        // fuel is not null below.
        if (!fuel || fuel->HasFuel(1)) {
            windowManager.Open<UI::SelectRacePresenter>(true);
            return;
        }
        if (fuel->CanUseAdRefill()) {
            // The minute is not tested again after the refill, so the session goes on to the race
            // selection even if these 45 seconds carry it past the limit.
            fuel->AddFuel(AdRefillFuel, false, true);
            Advance(AdRefillSeconds);
            windowManager.Open<UI::SelectRacePresenter>(true);
            return;
        }
    }
    // Reached when the session's minutes are used up, or when the tank is empty and no
    // advertisement refill is available.
    FinishSession();
}

} // namespace DragRacing
