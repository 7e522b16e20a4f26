/*
 * Forwards load, show and banner requests to one controller and relays that controller's events as
 * its own. Initialize must succeed first: until then queries answer false, loads and banner calls
 * do nothing, and shows fail at once. Interstitials must also pass a time check based on when
 * initialisation succeeded and when an ad of either kind last finished. Show outcomes pass through
 * wrappers that update the manager's flags and times before the caller's callback runs.
 */
#include "framework/Advertisement/AdsManager.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/TimeSpan.h"

namespace Korrin::Advertisement {

void AdsManager::OnWake()
{
    SingletonComponent<AdsManager>::OnWake();
    // Shows outlive the screen and the scene that asked for them.
    auto* object = GetGameObject();
    // Only a root object is marked; one with a parent is left as it is.
    if (object && !object->Parent()) Engine::Runtime::Current().DontDestroyOnLoad(object);
}

Engine::DateTime AdsManager::Now() const { return _localNow ? _localNow() : Engine::Time::Now(); }

void AdsManager::Initialize()
{
    _controller = _androidAdsController;
    auto* controller = _controller.Get();
    if (!controller) {
        _isInitialized = false;
        return;
    }
    // Subscribed before the controller starts, so state changes it raises while initialising are
    // relayed too.
    _interstitialReady = controller->OnIntersticialAdsReadyStateChanged.SubscribeScoped([this](bool ready) { OnIntersticialAdsReadyStateChanged.Raise(ready); });
    _rewardedReady = controller->OnRewardedAdsReadyStateChanged.SubscribeScoped([this](bool ready) { OnRewardedAdsReadyStateChanged.Raise(ready); });
    _bannerDisplay = controller->OnBannerDisplayStateChanged.SubscribeScoped([this](bool shown) { OnBannerDisplayStateChanged.Raise(shown); });
    // The answer may come after the manager is gone, so the callback holds a Ref and checks it
    // instead of using this.
    Engine::Ref<AdsManager> self(this);
    controller->Initialize([self](bool initialized) {
        auto* manager = self.Get();
        if (!manager) return;
        // Set before the loads below, since each of them does nothing while the flag is false.
        manager->_isInitialized = initialized;
        if (!initialized) return;
        // The first-ad interval counts from this moment, not from the call to Initialize.
        manager->_initializedAt = manager->Now();
        if (manager->_loadRewardedAdOnInitize) manager->LoadRewardedAds();
        if (manager->_loadIntersticialAdOnInitize) manager->LoadIntersticialAds();
        if (manager->_loadBannerAdOnInitialize) {
            manager->LoadBannerAd();
            if (manager->_showBannerAdOnInitialize) manager->ShowBanner();
        }
    });
}

bool AdsManager::IsIntersticialAdsReady() const
{
    auto* controller = _controller.Get();
    return _isInitialized && controller && controller->IsIntersticialAdsReady();
}

bool AdsManager::IsRewardedAdsReady() const
{
    auto* controller = _controller.Get();
    return _isInitialized && controller && controller->IsRewardedAdsReady();
}

bool AdsManager::IsBannerDisplayed() const
{
    auto* controller = _controller.Get();
    return _isInitialized && controller && controller->IsBannerDisplayed();
}

// Both waits must have passed. With the defaults of 180 and 120 seconds and initialisation at
// 10:00:00, the first interstitial may show from 10:03:00 on. If an ad finishes at 10:04:00, one
// at exactly 10:06:00 is still refused, because the second comparison is strict.
bool AdsManager::IsTimeToShowIntersticialAd() const
{
    // Compared as differences of ticks: adding an interval to the minimum or maximum date
    // could leave the representable range.
    const Engine::DateTime now = Now();
    const std::int64_t first = static_cast<std::int64_t>(_firstAdShowInterval) * Engine::TimeSpan::TicksPerSecond;
    const std::int64_t next = static_cast<std::int64_t>(_nextAdShowInterval) * Engine::TimeSpan::TicksPerSecond;
    const bool afterFirst = now.Ticks() - _initializedAt.Ticks() >= first;
    // A finished rewarded ad delays the next interstitial as well. While neither kind has
    // finished, this is the minimum date, so the gap is huge and only the first interval matters.
    const Engine::DateTime last = std::max(_lastIntersticialAdShowedAt, _lastRewardedAdShowedAt);
    const bool afterLast = now.Ticks() - last.Ticks() > next;
    return afterFirst && afterLast;
}

// An interstitial refused by the pacing is reported through onFailed, just like a missing
// controller, so the caller gets an answer either way.
void AdsManager::ShowIntersticialAds(Callback onFinished, Callback onSkipped, Callback onFailed, const std::string& placementID)
{
    auto* controller = _controller.Get();
    if (!_isInitialized || !controller || !IsTimeToShowIntersticialAd()) {
        if (onFailed) onFailed();
        return;
    }
    // Raised before the call, so an outcome delivered during the call still leaves it false.
    IsIntersticialAdDisplayed = true;
    Engine::Ref<AdsManager> self(this);
    controller->ShowIntersticialAds(
        [self, onFinished] {
            if (auto* manager = self.Get()) {
                manager->IsIntersticialAdDisplayed = false;
                // Only a finished ad restarts the interval; a skipped or failed one leaves the
                // time as it was.
                manager->_lastIntersticialAdShowedAt = manager->Now();
            }
            // Runs even when the manager is gone, so the caller still gets its outcome.
            if (onFinished) onFinished();
        },
        [self, onSkipped] {
            if (auto* manager = self.Get()) manager->IsIntersticialAdDisplayed = false;
            if (onSkipped) onSkipped();
        },
        [self, onFailed] {
            if (auto* manager = self.Get()) manager->IsIntersticialAdDisplayed = false;
            if (onFailed) onFailed();
        },
        placementID);
}

// Works like the interstitial show but without the time check: rewarded ads are never held back by
// pacing, though finishing one moves the time that pacing reads.
void AdsManager::ShowRewardedAds(Callback onFinished, Callback onSkipped, Callback onFailed, const std::string& placementID)
{
    auto* controller = _controller.Get();
    if (!_isInitialized || !controller) {
        if (onFailed) onFailed();
        return;
    }
    IsRewardedAdDisplayed = true;
    Engine::Ref<AdsManager> self(this);
    controller->ShowRewardedAds(
        [self, onFinished] {
            if (auto* manager = self.Get()) {
                manager->IsRewardedAdDisplayed = false;
                manager->_lastRewardedAdShowedAt = manager->Now();
            }
            if (onFinished) onFinished();
        },
        [self, onSkipped] {
            if (auto* manager = self.Get()) manager->IsRewardedAdDisplayed = false;
            if (onSkipped) onSkipped();
        },
        [self, onFailed] {
            if (auto* manager = self.Get()) manager->IsRewardedAdDisplayed = false;
            if (onFailed) onFailed();
        },
        placementID);
}

void AdsManager::LoadRewardedAds()
{
    if (auto* controller = _controller.Get(); _isInitialized && controller) controller->LoadRewardedAds();
}

void AdsManager::LoadIntersticialAds()
{
    if (auto* controller = _controller.Get(); _isInitialized && controller) controller->LoadIntersticialAds();
}

void AdsManager::LoadBannerAd()
{
    if (auto* controller = _controller.Get(); _isInitialized && controller) controller->LoadBannerAds();
}

void AdsManager::ShowBanner()
{
    if (auto* controller = _controller.Get(); _isInitialized && controller) controller->ShowBanner();
}

void AdsManager::HideBanner()
{
    if (auto* controller = _controller.Get(); _isInitialized && controller) controller->HideBanner();
}

} // namespace Korrin::Advertisement
