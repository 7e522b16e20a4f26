/*
 * Turns the manager's three outcomes into one yes or no for the caller. ShowAd either starts a
 * numbered show or answers false at once; Complete ends the wait, called by an outcome or by
 * OnUpdate once the deadline passes.
 */
#include "framework/Advertisement/ShowRewardedAds.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "framework/Architecture/AppServiceLocator.h"

namespace Korrin::Advertisement {

void ShowRewardedAds::OnStart() { Manager(); }

// Looked up until found: a screen may start before the manager is registered.
AdsManager* ShowRewardedAds::Manager()
{
    if (!_adsManager)
        if (auto manager = Architecture::AppServiceLocator::Instance().Get<AdsManager>(Architecture::ServiceLocatorScope::Application))
            _adsManager = manager.get();
    return _adsManager.Get();
}

void ShowRewardedAds::ShowAd(std::function<void(bool)> onCompleted, const std::string& placementID)
{
    AdsManager* manager = Manager();
    if (!_waitForAds && manager && manager->IsRewardedAdsReady()) {
        _waitForAds = true;
        // The number ties callbacks to their show: if show 1 times out and show 2 is waiting, a
        // late outcome of show 1 is ignored.
        const std::uint64_t show = ++_show;
        _onCompleted = std::move(onCompleted);
        _deadline = Engine::Time::RealTime() + _outcomeTimeoutSeconds;
        Engine::Ref<ShowRewardedAds> self(this);
        auto report = [self, show](bool watched) {
            if (auto* component = self.Get()) component->Complete(show, watched);
        };
        manager->ShowRewardedAds([report] { report(true); }, [report] { report(false); }, [report] { report(false); },
                                 placementID.empty() ? PlacementID : placementID);
        return;
    }
    // A refused request still asks for a load, so a later try may find an ad ready.
    if (manager && manager->IsInitialized() && manager->HasController()) manager->Controller()->LoadRewardedAds();
    if (onCompleted) onCompleted(false);
}

void ShowRewardedAds::Complete(std::uint64_t show, bool watched)
{
    if (!_waitForAds || show != _show) return;
    _waitForAds = false;
    // Moved out and cleared before the call, so the callback may itself start a new show without
    // its own callback being overwritten.
    auto onCompleted = std::move(_onCompleted);
    _onCompleted = nullptr;
    if (onCompleted) onCompleted(watched);
}

void ShowRewardedAds::OnUpdate()
{
    if (_waitForAds && Engine::Time::RealTime() >= _deadline) Complete(_show, false);
}

void ShowRewardedAds::OnApplicationPause(bool paused)
{
    // The deadline can only move closer. With a deadline of 400, resuming at 150 brings it to 152,
    // while resuming at 399 leaves it at 400.
    if (!paused && _waitForAds) _deadline = std::min(_deadline, Engine::Time::RealTime() + _resumeGraceSeconds);
}

} // namespace Korrin::Advertisement
