#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/ScopedSubscription.h"
#include "framework/Advertisement/BaseAdsController.h"
#include "framework/Architecture/SingletonComponent.h"

namespace Korrin::Advertisement {

// The one front end to advertisements: paces interstitials and shows rewarded ads through the
// platform's controller. It sits on an object that outlives scene loads, so a show that spans
// a scene change still gets its outcome.
class AdsManager final : public Architecture::SingletonComponent<AdsManager> {
public:
    using Callback = BaseAdsController::Callback;

    Engine::Event<bool> OnIntersticialAdsReadyStateChanged;
    Engine::Event<bool> OnRewardedAdsReadyStateChanged;
    Engine::Event<bool> OnBannerDisplayStateChanged;

    void Initialize();
    bool IsInitialized() const { return _isInitialized; }
    bool HasController() const { return _controller.Get() != nullptr; }
    BaseAdsController* Controller() const { return _controller.Get(); }

    bool IsIntersticialAdsReady() const;
    bool IsRewardedAdsReady() const;
    bool IsBannerDisplayed() const;

    // Any callback may be empty.
    void ShowIntersticialAds(Callback onFinished, Callback onSkipped, Callback onFailed, const std::string& placementID);
    void ShowRewardedAds(Callback onFinished, Callback onSkipped, Callback onFailed, const std::string& placementID);
    void LoadRewardedAds();
    void LoadIntersticialAds();
    void LoadBannerAd();
    void ShowBanner();
    void HideBanner();

    bool IsTimeToShowIntersticialAd() const;

    bool IsRewardedAdDisplayed = false;
    bool IsIntersticialAdDisplayed = false;

    // Set by the scene builder.
    Engine::Ref<BaseAdsController> _iosAdsController;
    Engine::Ref<BaseAdsController> _androidAdsController;
    Engine::Ref<BaseAdsController> _webglAdsController;
    bool _loadRewardedAdOnInitize = false;
    bool _loadIntersticialAdOnInitize = false;
    bool _loadBannerAdOnInitialize = false;
    bool _showBannerAdOnInitialize = false;
    std::int32_t _firstAdShowInterval = 180;
    std::int32_t _nextAdShowInterval = 120;
    // The local wall clock the pacing reads; tests put their own.
    std::function<Engine::DateTime()> _localNow;

    // Read by tests.
    Engine::DateTime InitializedAt() const { return _initializedAt; }
    Engine::DateTime LastIntersticialAdShowedAt() const { return _lastIntersticialAdShowedAt; }
    Engine::DateTime LastRewardedAdShowedAt() const { return _lastRewardedAdShowedAt; }

protected:
    void OnWake() override;

private:
    Engine::DateTime Now() const;

    Engine::Ref<BaseAdsController> _controller;
    bool _isInitialized = false;
    Engine::DateTime _initializedAt;
    Engine::DateTime _lastIntersticialAdShowedAt = Engine::DateTime::MinValue();
    Engine::DateTime _lastRewardedAdShowedAt = Engine::DateTime::MinValue();
    Engine::ScopedSubscription _interstitialReady, _rewardedReady, _bannerDisplay;
};

} // namespace Korrin::Advertisement
