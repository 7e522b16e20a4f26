#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ScopedSubscription.h"
#include "engine/platform/IAdNetwork.h"
#include "framework/Advertisement/BaseAdsController.h"

namespace Korrin::Advertisement::AdMob {

// The controller over the advertising network's SDK: rewarded and interstitial ads (no
// banners). Every load waits for the consent step; a load asked for while an ad of its kind is
// on screen waits until that ad is gone. While an ad covers the game the game is muted and its
// time stopped, and both come back to what they were. A rewarded ad's outcome is decided on
// the main-loop turn after its close, so a reward reported just after the close still counts.
class AdMobAdsController final : public BaseAdsController {
public:
    void Initialize(std::function<void(bool)> callback) override;
    void LoadRewardedAds() override;
    void LoadIntersticialAds() override;
    void LoadBannerAds() override;
    void ShowIntersticialAds(Callback onFinished, Callback onSkipped, Callback onFailed, const std::string& placementID) override;
    void ShowRewardedAds(Callback onFinished, Callback onSkipped, Callback onFailed, const std::string& placementID) override;
    void ShowBanner() override;
    void HideBanner() override;

    bool IsRewardedAdsReady() const override;
    bool IsIntersticialAdsReady() const override;

    // The impression report's parameters, in order.
    static void LogImpressionData(const std::string& adUnitId, const std::string& placementId, const Engine::AdValue& value);

    // Set by the scene builder.
    std::string _rewardedAdUnitId = "rewarded";
    std::string _interstitialAdUnitId = "interstitial";
    bool _debug = false;
    bool _initializeRewardedAds = false;
    bool _initializeInterstitialAds = false;
    std::vector<std::string> _testDeviceIds;
    // The network's SDK; the platform's when none is set.
    std::shared_ptr<Engine::IAdNetwork> _network;

protected:
    void OnUpdate() override;
    void OnDestroy() override;

private:
    // One kind of full-screen ad: the loaded ad, its show in progress and its outcome.
    struct Slot {
        explicit Slot(Engine::AdFormat format) : Format(format) {}
        Engine::AdFormat Format;
        std::shared_ptr<Engine::IFullScreenAd> Ad;
        std::vector<Engine::ScopedSubscription> Events;
        std::string PlacementID;
        Callback OnFinished, OnSkipped, OnFailed;
        bool Showing = false;
        bool LoadPostponed = false;
        bool RewardGiven = false;
        bool Covered = false; // this show muted and stopped the game
        std::optional<std::int64_t> ClosedAtFrame;
        std::uint64_t LoadGeneration = 0;
    };

    Slot& SlotOf(Engine::AdFormat format) { return format == Engine::AdFormat::Rewarded ? _rewarded : _interstitial; }
    const std::string& UnitOf(Engine::AdFormat format) const;
    const char* NameOf(Engine::AdFormat format) const;
    void RequestLoad(Engine::AdFormat format);
    void Load(Engine::AdFormat format);
    void OnLoaded(Engine::AdFormat format, std::shared_ptr<Engine::IFullScreenAd> ad, std::optional<Engine::AdError> error);
    void Forget(Slot& slot);
    void Subscribe(Engine::AdFormat format);
    void Show(Engine::AdFormat format, Callback onFinished, Callback onSkipped, Callback onFailed, const std::string& placementID);
    void OnOpened(Engine::AdFormat format);
    void OnClosed(Engine::AdFormat format);
    void FinishClose(Engine::AdFormat format);
    void OnFailedToShow(Engine::AdFormat format, const Engine::AdError& error);
    void SetReady(Engine::AdFormat format, bool ready);
    void CoverGame();
    void UncoverGame();
    void DebugLog(const std::string& line) const;
    void ErrorLog(const std::string& line) const;

    std::function<void(bool)> _initializationCallback;
    Slot _rewarded = Slot(Engine::AdFormat::Rewarded);
    Slot _interstitial = Slot(Engine::AdFormat::Interstitial);
    // What the game was before an ad covered it.
    bool _muted = false;
    std::optional<double> _timeScaleBefore;
    int _covering = 0;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace Korrin::Advertisement::AdMob
