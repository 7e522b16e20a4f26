#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace Engine {

enum class AdFormat { Rewarded, Interstitial };

// An advertisement error as the network reports it; an empty message is an unknown error.
struct AdError {
    std::string Message;
};

// What an impression paid: micros of the currency (1,000,000 is one unit).
struct AdValue {
    std::int64_t ValueMicros = 0;
    std::string CurrencyCode;
};

struct AdReward {
    std::string Type;
    double Amount = 0;
};

struct AdInitializationStatus {};

// One loaded full-screen advertisement. Its events arrive on the main loop; a destroyed
// advertisement raises nothing more.
class IFullScreenAd {
public:
    virtual ~IFullScreenAd() = default;

    Event<AdValue> OnAdPaid;
    Event<> OnAdImpressionRecorded;
    Event<> OnAdClicked;
    Event<> OnAdFullScreenContentOpened;
    Event<> OnAdFullScreenContentClosed;
    Event<AdError> OnAdFullScreenContentFailed;

    virtual AdFormat Format() const = 0;
    virtual bool CanShowAd() const = 0;
    // A rewarded advertisement calls onReward when the player has earned it; an interstitial never.
    virtual void Show(std::function<void(AdReward)> onReward) = 0;
    virtual void Destroy() = 0;
};

// The advertising network's SDK. Every callback arrives on the main loop, never inside the call.
class IAdNetwork {
public:
    using LoadCallback = std::function<void(std::shared_ptr<IFullScreenAd>, std::optional<AdError>)>;

    virtual ~IAdNetwork() = default;
    virtual void SetRaiseAdEventsOnMainThread(bool onMainThread) = 0;
    virtual void SetRequestConfiguration(std::vector<std::string> testDeviceIds) = 0;
    // The status is none when the SDK could not start.
    virtual void Initialize(std::function<void(std::optional<AdInitializationStatus>)> onCompleted) = 0;
    virtual void Load(AdFormat format, const std::string& adUnitId, LoadCallback onLoaded) = 0;
};

} // namespace Engine
