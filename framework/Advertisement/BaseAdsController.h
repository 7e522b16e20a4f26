#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Korrin::Advertisement {

// The advertising network behind the ads manager. A controller delivers exactly one of
// finished, skipped or failed for every show it accepts, on the main loop.
class BaseAdsController : public Engine::Component {
public:
    using Callback = std::function<void()>;

    Engine::Event<bool> OnIntersticialAdsReadyStateChanged;
    Engine::Event<bool> OnRewardedAdsReadyStateChanged;
    Engine::Event<bool> OnBannerAdsReadyStateChanged;
    Engine::Event<bool> OnBannerDisplayStateChanged;

    virtual void Initialize(std::function<void(bool)> callback) = 0;
    virtual void LoadRewardedAds() = 0;
    virtual void LoadIntersticialAds() = 0;
    virtual void LoadBannerAds() = 0;
    virtual void ShowIntersticialAds(Callback onFinished, Callback onSkipped, Callback onFailed, const std::string& placementID) = 0;
    virtual void ShowRewardedAds(Callback onFinished, Callback onSkipped, Callback onFailed, const std::string& placementID) = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;

    // Reads return the flag; writes store it and raise the matching event, only on a change.
    virtual bool IsIntersticialAdsReady() const { return _isIntersticialAdsReady; }
    virtual void SetIsIntersticialAdsReady(bool value);
    virtual bool IsRewardedAdsReady() const { return _isRewardedAdsReady; }
    virtual void SetIsRewardedAdsReady(bool value);
    virtual bool IsBannerAdsReady() const { return _isBannerAdsReady; }
    virtual void SetIsBannerAdsReady(bool value);
    virtual bool IsBannerDisplayed() const { return _isBannerDisplayed; }
    virtual void SetIsBannerDisplayed(bool value);

    // Raise the event with the value whatever the flag holds.
    void NotifyIntersticialAdsReadyStateChanged(bool value) { OnIntersticialAdsReadyStateChanged.Raise(value); }
    void NotifyRewardedAdsReadyStateChanged(bool value) { OnRewardedAdsReadyStateChanged.Raise(value); }
    void NotifyBannerAdsReadyStateChanged(bool value) { OnBannerAdsReadyStateChanged.Raise(value); }
    void NotifyBannerDisplayStateChanged(bool value) { OnBannerDisplayStateChanged.Raise(value); }

protected:
    bool _isIntersticialAdsReady = false;
    bool _isRewardedAdsReady = false;
    bool _isBannerAdsReady = false;
    bool _isBannerDisplayed = false;
};

} // namespace Korrin::Advertisement
