/*
 * Runs rewarded and interstitial ads through one slot per format, from consent to load, show,
 * close and the next load. Initialize must come first, since it obtains the network that Load
 * needs. A show stores its callbacks in the slot; the ad's events then move the slot along, and
 * OnUpdate settles a close one frame later. While an ad covers the game, time is stopped and sound
 * muted. Network and consent callbacks hold a weak token, so they do nothing once the component is
 * destroyed.
 */
#include "game/Core/AdMobAdsController.h"

#include <stdexcept>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/platform/PlatformServices.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "game/Core/UMPConsentHandler.h"
#include "game/Settings/IVolumeSettings.h"

namespace Korrin::Advertisement::AdMob {

using Engine::AdFormat;

namespace {

constexpr const char* LogTag = "[AdMobAdsController] ";

std::string OrUnknown(const std::string& text) { return text.empty() ? "unknown" : text; }
std::string OrUnknownError(const std::string& text) { return text.empty() ? "Unknown error" : text; }

std::int64_t FrameNow() { return Engine::Runtime::Current().Clocks().frameCount; }

} // namespace

void AdMobAdsController::DebugLog(const std::string& line) const
{
    if (_debug) Engine::Log::Info(LogTag + line);
}

void AdMobAdsController::ErrorLog(const std::string& line) const
{
    if (_debug) Engine::Log::Error(LogTag + line);
}

const std::string& AdMobAdsController::UnitOf(AdFormat format) const
{
    // Any format other than rewarded is treated as interstitial, here and in NameOf.
    return format == AdFormat::Rewarded ? _rewardedAdUnitId : _interstitialAdUnitId;
}

const char* AdMobAdsController::NameOf(AdFormat format) const { return format == AdFormat::Rewarded ? "Rewarded" : "Interstitial"; }

void AdMobAdsController::Initialize(std::function<void(bool)> callback)
{
    DebugLog("Initialize");
    _initializationCallback = std::move(callback);
    // A network that is already set is kept.
    if (!_network) _network = Engine::PlatformServices::Current().AdNetwork();
    // The handlers change slots, time scale and sound without locks, so they rely on running on
    // the main thread.
    _network->SetRaiseAdEventsOnMainThread(true);
    _network->SetRequestConfiguration(_testDeviceIds);
    std::weak_ptr<bool> alive = _alive;
    _network->Initialize([this, alive](std::optional<Engine::AdInitializationStatus> status) {
        // The answer may come after this component is gone; the token is tested before any member
        // is touched.
        if (alive.expired()) return;
        if (!status) {
            DebugLog("Initialization failed");
            if (_initializationCallback) _initializationCallback(false);
            return;
        }
        DebugLog("Initialized");
        // The first loads are requested before success is reported to the caller.
        if (_initializeRewardedAds) RequestLoad(AdFormat::Rewarded);
        if (_initializeInterstitialAds) RequestLoad(AdFormat::Interstitial);
        if (_initializationCallback) _initializationCallback(true);
    });
}

void AdMobAdsController::LoadRewardedAds()
{
    DebugLog("LoadRewardedAds");
    RequestLoad(AdFormat::Rewarded);
}

void AdMobAdsController::LoadIntersticialAds()
{
    DebugLog("LoadIntersticialAds");
    RequestLoad(AdFormat::Interstitial);
}

// Every load goes through the consent step, and none replaces an ad that is on screen.
void AdMobAdsController::RequestLoad(AdFormat format)
{
    Slot& slot = SlotOf(format);
    // An ad on screen still needs its slot for its events. Skipping the load here loses nothing,
    // because both the close and a failed show request one afterwards.
    if (slot.Showing) {
        slot.LoadPostponed = true;
        return;
    }
    std::weak_ptr<bool> alive = _alive;
    UMPConsentHandler::Instance()->UpdateConsentIfRequired([this, alive, format](std::optional<Engine::FormError>) {
        // A consent error is not examined: the load goes ahead either way.
        if (alive.expired()) return;
        Slot& slot = SlotOf(format);
        // Checked again because the consent step may take a while, and an ad may have started
        // showing meanwhile.
        if (slot.Showing) {
            slot.LoadPostponed = true;
            return;
        }
        Load(format);
    });
}

void AdMobAdsController::Load(AdFormat format)
{
    DebugLog(format == AdFormat::Rewarded ? "LoadRewardedAd" : "LoadInterstitialAd");
    if (!_network) return;
    Slot& slot = SlotOf(format);
    slot.LoadPostponed = false;
    // The old ad goes before the new one is requested, so the slot reads as not ready until the
    // answer arrives.
    Forget(slot);
    // Numbers the requests so that only the latest answer counts: if loads 4 and 5 are both under
    // way, the answer to 4 finds the slot at 5 and its ad is destroyed.
    const std::uint64_t generation = ++slot.LoadGeneration;
    std::weak_ptr<bool> alive = _alive;
    _network->Load(format, UnitOf(format),
                   [this, alive, format, generation](std::shared_ptr<Engine::IFullScreenAd> ad, std::optional<Engine::AdError> error) {
                       if (alive.expired() || generation != SlotOf(format).LoadGeneration) {
                           if (ad) ad->Destroy(); // a newer load took its place
                           return;
                       }
                       OnLoaded(format, std::move(ad), std::move(error));
                   });
}

void AdMobAdsController::OnLoaded(AdFormat format, std::shared_ptr<Engine::IFullScreenAd> ad, std::optional<Engine::AdError> error)
{
    Slot& slot = SlotOf(format);
    // An ad that arrives together with an error counts as a failure and is destroyed below.
    if (ad && !error) {
        Forget(slot);
        slot.Ad = std::move(ad);
        // The placement is known only at show time; until then an impression is reported with
        // "unknown".
        slot.PlacementID.clear();
        Subscribe(format);
        SetReady(format, true);
        DebugLog(format == AdFormat::Rewarded ? "Rewarded ad loaded successfully" : "Interstitial ad loaded successfully");
        return;
    }
    SetReady(format, false);
    if (ad) ad->Destroy();
    Forget(slot);
    ErrorLog(std::string(NameOf(format)) + " ad failed to load: " + OrUnknownError(error ? error->Message : std::string()));
}

void AdMobAdsController::Forget(Slot& slot)
{
    // Subscriptions go first, so anything the ad raises while being destroyed no longer reaches
    // this controller.
    slot.Events.clear();
    if (slot.Ad) slot.Ad->Destroy();
    slot.Ad.reset();
}

void AdMobAdsController::SetReady(AdFormat format, bool ready)
{
    if (format == AdFormat::Rewarded)
        SetIsRewardedAdsReady(ready);
    else
        SetIsIntersticialAdsReady(ready);
}

// The slot must already hold the ad. The handlers capture this without the token because their
// subscriptions live in the slot and end with Forget, which OnDestroy also calls.
void AdMobAdsController::Subscribe(AdFormat format)
{
    Slot& slot = SlotOf(format);
    auto& ad = *slot.Ad;
    const std::string name = NameOf(format);
    slot.Events.push_back(ad.OnAdPaid.SubscribeScoped([this, format, name](Engine::AdValue value) {
        DebugLog(Engine::Format(name + " ad paid: {0} {1}", value.ValueMicros, value.CurrencyCode));
        DebugLog("LogImpressionData");
        LogImpressionData(UnitOf(format), SlotOf(format).PlacementID, value);
    }));
    slot.Events.push_back(ad.OnAdImpressionRecorded.SubscribeScoped([this, name] { DebugLog(name + " ad impression recorded"); }));
    slot.Events.push_back(ad.OnAdClicked.SubscribeScoped([this, name] { DebugLog(name + " ad clicked"); }));
    slot.Events.push_back(ad.OnAdFullScreenContentOpened.SubscribeScoped([this, format] { OnOpened(format); }));
    slot.Events.push_back(ad.OnAdFullScreenContentClosed.SubscribeScoped([this, format] { OnClosed(format); }));
    slot.Events.push_back(ad.OnAdFullScreenContentFailed.SubscribeScoped([this, format](Engine::AdError error) { OnFailedToShow(format, error); }));
}

void AdMobAdsController::ShowRewardedAds(Callback onFinished, Callback onSkipped, Callback onFailed, const std::string& placementID)
{
    DebugLog("ShowRewardedAds");
    Show(AdFormat::Rewarded, std::move(onFinished), std::move(onSkipped), std::move(onFailed), placementID);
}

void AdMobAdsController::ShowIntersticialAds(Callback onFinished, Callback onSkipped, Callback onFailed, const std::string& placementID)
{
    DebugLog("ShowIntersticialAds");
    Show(AdFormat::Interstitial, std::move(onFinished), std::move(onSkipped), std::move(onFailed), placementID);
}

// Shows the loaded ad and keeps the callbacks for its outcome. If an ad is already up, or none can
// be shown, onFailed runs at once, nothing is stored and a fresh load is requested.
void AdMobAdsController::Show(AdFormat format, Callback onFinished, Callback onSkipped, Callback onFailed, const std::string& placementID)
{
    Slot& slot = SlotOf(format);
    slot.RewardGiven = false;
    if (!slot.Showing && slot.Ad && slot.Ad->CanShowAd()) {
        slot.PlacementID = placementID;
        // Everything is stored before the ad is told to show, since its events may arrive during
        // that call.
        slot.OnFinished = std::move(onFinished);
        slot.OnSkipped = std::move(onSkipped);
        slot.OnFailed = std::move(onFailed);
        slot.Showing = true;
        slot.ClosedAtFrame.reset();
        std::weak_ptr<bool> alive = _alive;
        // Held weakly so that the ad's own callback does not keep the ad alive.
        std::weak_ptr<Engine::IFullScreenAd> shown = slot.Ad;
        slot.Ad->Show([this, alive, shown](Engine::AdReward reward) {
            if (alive.expired()) return;
            auto ad = shown.lock();
            // A reward counts only for the ad now showing in the rewarded slot. A late reward from
            // a replaced ad, or one from an interstitial, is ignored.
            if (!ad || ad != _rewarded.Ad || !_rewarded.Showing) return;
            _rewarded.RewardGiven = true;
            DebugLog(Engine::Format("Rewarded ad shown with reward: {0} - {1}", reward.Type, reward.Amount));
        });
        return;
    }
    if (onFailed) onFailed();
    RequestLoad(format);
}

void AdMobAdsController::OnOpened(AdFormat format)
{
    DebugLog(std::string(NameOf(format)) + " ad full screen content opened");
    Slot& slot = SlotOf(format);
    // Covered makes a repeated open event harmless: each slot adds itself to the cover count once
    // per show.
    if (!slot.Showing || slot.Covered) return;
    slot.Covered = true;
    CoverGame();
}

void AdMobAdsController::OnClosed(AdFormat format)
{
    DebugLog(std::string(NameOf(format)) + " ad full screen content closed");
    Slot& slot = SlotOf(format);
    // Only the first close is noted. The outcome is not decided here because the reward may be
    // reported after the close.
    if (!slot.Showing || slot.ClosedAtFrame) return;
    slot.ClosedAtFrame = FrameNow();
}

// A turn after the close: whatever the network reported around the close has arrived.
void AdMobAdsController::OnUpdate()
{
    for (AdFormat format : {AdFormat::Rewarded, AdFormat::Interstitial}) {
        Slot& slot = SlotOf(format);
        // Strictly later: an ad closed in frame 100 is settled in frame 101 at the earliest.
        if (slot.Showing && slot.ClosedAtFrame && FrameNow() > *slot.ClosedAtFrame) FinishClose(format);
    }
}

void AdMobAdsController::FinishClose(AdFormat format)
{
    Slot& slot = SlotOf(format);
    slot.ClosedAtFrame.reset();
    // Cleared before the outcome runs, otherwise the load requested below would be postponed.
    slot.Showing = false;
    // An interstitial counts as finished whenever it closes; a rewarded ad closed without its
    // reward counts as skipped.
    const bool finished = format == AdFormat::Interstitial || slot.RewardGiven;
    // The chosen callback is moved out and the slot's callbacks are emptied before it is called,
    // so if it starts another show, the callbacks stored by that show are not wiped.
    Callback outcome = finished ? std::move(slot.OnFinished) : std::move(slot.OnSkipped);
    slot.OnFinished = slot.OnSkipped = slot.OnFailed = nullptr;
    if (outcome) outcome();
    RequestLoad(format);
    // The game is uncovered last, so the outcome callback still runs with time stopped and sound
    // muted.
    if (slot.Covered) {
        slot.Covered = false;
        UncoverGame();
    }
}

void AdMobAdsController::OnFailedToShow(AdFormat format, const Engine::AdError& error)
{
    ErrorLog(std::string(NameOf(format)) + " ad full screen content failed: " + OrUnknownError(error.Message));
    Slot& slot = SlotOf(format);
    // A failure outside a show has no callbacks to settle. During a show it is settled at once,
    // without the one-frame wait of a close.
    if (!slot.Showing) return;
    slot.Showing = false;
    slot.ClosedAtFrame.reset();
    Callback outcome = std::move(slot.OnFailed);
    slot.OnFinished = slot.OnSkipped = slot.OnFailed = nullptr;
    if (outcome) outcome();
    RequestLoad(format);
    if (slot.Covered) {
        slot.Covered = false;
        UncoverGame();
    }
}

void AdMobAdsController::CoverGame()
{
    // Counts covering ads so that only the first one freezes the game. With two, the count goes 0,
    // 1, 2 and back, and the game resumes only at 0.
    if (_covering++ > 0) return;
    _timeScaleBefore = Engine::Time::TimeScale();
    Engine::Time::SetTimeScale(0);
    auto volumes = Architecture::AppServiceLocator::Instance().Get<DragRacing::Settings::IVolumeSettings>(Architecture::ServiceLocatorScope::Application);
    if (volumes) {
        volumes->Mute();
        // Remembered so that sound is unmuted only if it was muted here.
        _muted = true;
    }
}

void AdMobAdsController::UncoverGame()
{
    if (_covering == 0 || --_covering > 0) return;
    // Restores the scale found at cover time instead of assuming 1, so a game that was already
    // paused stays paused.
    if (_timeScaleBefore) Engine::Time::SetTimeScale(*_timeScaleBefore);
    _timeScaleBefore.reset();
    if (!_muted) return;
    _muted = false;
    auto volumes = Architecture::AppServiceLocator::Instance().Get<DragRacing::Settings::IVolumeSettings>(Architecture::ServiceLocatorScope::Application);
    if (volumes) volumes->Unmute();
}

void AdMobAdsController::OnDestroy()
{
    *_alive = false;
    // Callbacks test whether the token has expired, not its value, so replacing the pointer is
    // what silences those still pending.
    _alive = std::make_shared<bool>(false);
    Forget(_rewarded);
    Forget(_interstitial);
    if (_covering > 0) {
        // Both ads may be covering; setting the count to 1 lets a single call bring it to 0 and
        // restore time and sound.
        _covering = 1;
        UncoverGame();
    }
}

// Asks the ad itself each time, since a loaded ad can stop being showable.
bool AdMobAdsController::IsRewardedAdsReady() const { return _rewarded.Ad && _rewarded.Ad->CanShowAd(); }

bool AdMobAdsController::IsIntersticialAdsReady() const { return _interstitial.Ad && _interstitial.Ad->CanShowAd(); }

void AdMobAdsController::LoadBannerAds() { throw std::logic_error("LoadBannerAds is not implemented in AdMobAdsController."); }
void AdMobAdsController::ShowBanner() { throw std::logic_error("ShowBanner is not implemented in AdMobAdsController."); }
void AdMobAdsController::HideBanner() { throw std::logic_error("HideBanner is not implemented in AdMobAdsController."); }

// Reports a paid impression to analytics, with empty texts sent as "unknown".
void AdMobAdsController::LogImpressionData(const std::string& adUnitId, const std::string& placementId, const Engine::AdValue& value)
{
    std::vector<Engine::AnalyticsSdkParameter> parameters{
        {"ad_platform", std::string("AdMob")},
        {"ad_format", OrUnknown(adUnitId)},
        {"placement_id", OrUnknown(placementId)},
        {"currency", OrUnknown(value.CurrencyCode)},
        {"value", static_cast<double>(value.ValueMicros) / 1'000'000.0},
    };
    Engine::PlatformServices::Current().AnalyticsSdk()->LogEvent("custom_ad_impression", parameters);
}

} // namespace Korrin::Advertisement::AdMob
