#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/IAdNetwork.h"
#include "engine/platform/IConsentSdk.h"

namespace Engine {

// The advertising network of this platform. No real network is reached: on the desktop a house
// advertisement is shown by the game's own screen (Display); tests script every answer instead
// (fill failures, delays, reward and close in either order). Every answer arrives on the main
// loop at the start of a later frame, and every load is recorded with the consent state of its
// moment.
class LocalAdNetwork final : public IAdNetwork {
public:
    struct LoadScript {
        bool Fill = true;
        std::string Error;   // the failure's message when not filled
        int DelayFrames = 1; // frames before the answer (at least one)
    };
    enum class ShowStep { Opened, Impression, Paid, Clicked, Reward, Closed, Failed };
    struct ShowScript {
        struct Step {
            ShowStep What;
            int DelayFrames = 1; // frames after the step before it
        };
        std::vector<Step> Steps;
        std::string FailMessage;
    };
    struct LoadRecord {
        AdFormat Format;
        std::string AdUnitId;
        ConsentStatus Consent;
        ConsentChoice Choice;
    };
    // What the house advertisement's screen reports back.
    struct DisplayCallbacks {
        std::function<void()> Opened;
        std::function<void()> RewardEarned;
        std::function<void()> Closed;
        std::function<void(std::string)> Failed;
    };
    // Shows the house advertisement; false when there is nothing to show it on.
    using Display = std::function<bool(AdFormat, DisplayCallbacks)>;

    explicit LocalAdNetwork(std::shared_ptr<IConsentSdk> consent = nullptr);
    ~LocalAdNetwork() override;

    void SetRaiseAdEventsOnMainThread(bool onMainThread) override { EventsOnMainThread = onMainThread; }
    void SetRequestConfiguration(std::vector<std::string> testDeviceIds) override { TestDeviceIds = std::move(testDeviceIds); }
    void Initialize(std::function<void(std::optional<AdInitializationStatus>)> onCompleted) override;
    void Load(AdFormat format, const std::string& adUnitId, LoadCallback onLoaded) override;

    // Scripting and what was asked.
    bool InitializeSucceeds = true;
    std::deque<LoadScript> LoadScripts; // taken in order; DefaultLoad when empty
    LoadScript DefaultLoad;
    std::deque<ShowScript> ShowScripts; // taken in order; when empty the Display shows the ad
    Display ScreenDisplay;
    AdValue PaidPerImpression{0, "USD"};
    bool EventsOnMainThread = false;
    std::vector<std::string> TestDeviceIds;
    const std::vector<LoadRecord>& Loads() const { return _loads; }
    int Shows() const { return _shows; }
    int LiveAds() const;

    // The scripted shows most tests need.
    static ShowScript Watched();       // opened, paid, reward, closed
    static ShowScript ClosedEarly();   // opened, closed
    static ShowScript RewardAfterClose(); // opened, closed, then the reward in the same frame
    static ShowScript FailsToShow(std::string message = "The advertisement could not be shown.");

    struct Queue; // answers waiting for their frame

private:
    class Ad;
    void Play(const std::shared_ptr<Ad>& ad, std::function<void(AdReward)> onReward);

    std::shared_ptr<Queue> _queue;
    std::shared_ptr<IConsentSdk> _consent;
    std::vector<LoadRecord> _loads;
    std::vector<std::weak_ptr<Ad>> _ads;
    int _shows = 0;
};

} // namespace Engine
