/*
 * Simulates an advertising network on the frame clock. Initialize, Load and Play put their
 * callbacks into a shared Queue, which runs them at the start of a frame. Load uses up a
 * LoadScript and may create an Ad; showing that Ad leads to Play, which either replays a
 * ShowScript or hands callbacks to ScreenDisplay. Advertisements can outlive the network, so its
 * destructor detaches them. Entries run only once the queue is hooked to a Runtime, which each Add
 * attempts.
 */
#include "engine/platform/LocalAdNetwork.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/core/ScopedSubscription.h"

namespace Engine {

// Work due at the start of a frame, in the order it was queued.
struct LocalAdNetwork::Queue {
    // Due is an absolute frame number, not a delay.
    struct Entry {
        std::int64_t Due;
        std::function<void()> Work;
    };
    std::deque<Entry> Entries;
    ScopedSubscription FrameBegin;
    Runtime* Owner = nullptr;

    static std::int64_t Now()
    {
        auto* runtime = Runtime::TryCurrent();
        return runtime ? runtime->Clocks().frameCount : 0;
    }

    void Add(int delayFrames, std::function<void()> work, bool sameTurnAllowed = false)
    {
        Hook();
        // Ordinary work waits at least one frame, so it can't run inside the call or the current
        // turn. At frame 10 a delay of 0 is due at 11; with sameTurnAllowed it is due at 10, and a
        // Run in progress still picks it up.
        const int delay = sameTurnAllowed ? std::max(0, delayFrames) : std::max(1, delayFrames);
        Entries.push_back({Now() + delay, std::move(work)});
    }

    void Hook()
    {
        auto* runtime = Runtime::TryCurrent();
        // Without a runtime the entry just waits; a later Add under a runtime hooks the queue. A
        // different runtime replaces the old subscription.
        if (!runtime || runtime == Owner) return;
        Owner = runtime;
        FrameBegin = runtime->OnFrameBegin.SubscribeScoped([this] { Run(); });
    }

    void Run()
    {
        const std::int64_t now = Now();
        // Work queued while running with no delay runs in this same turn.
        for (int guard = 0; guard < 10000; ++guard) {
            // Searches from the front each time because work can add entries. Queue order decides,
            // not the due frame: at frame 7, entries due at 9, 6 and 5 run as 6, then 5, and 9
            // stays. Past the guard's limit, the rest waits for the next frame.
            auto due = std::find_if(Entries.begin(), Entries.end(), [now](const Entry& e) { return e.Due <= now; });
            if (due == Entries.end()) return;
            // Taken out and erased before the call, since work that adds an entry would invalidate
            // the iterator.
            auto work = std::move(due->Work);
            Entries.erase(due);
            if (work) work();
        }
    }
};

// An advertisement that can be shown once. It must be owned by a shared_ptr, because Show passes
// shared ownership to the queued steps.
class LocalAdNetwork::Ad final : public IFullScreenAd, public std::enable_shared_from_this<Ad> {
public:
    Ad(LocalAdNetwork& network, AdFormat format) : _network(&network), _format(format) {}

    AdFormat Format() const override { return _format; }
    bool CanShowAd() const override { return !_destroyed && !_shown && _network; }
    void Show(std::function<void(AdReward)> onReward) override
    {
        // A refused show is reported a frame later through the failure event; once the network is
        // gone, nothing is reported.
        if (!CanShowAd()) {
            auto self = shared_from_this();
            if (_network)
                _network->_queue->Add(1, [self] { self->Raise([&] { self->OnAdFullScreenContentFailed.Raise(AdError{"The advertisement can't be shown again."}); }); });
            return;
        }
        // Never cleared, so a show that fails uses up the advertisement as well.
        _shown = true;
        _network->Play(shared_from_this(), std::move(onReward));
    }
    // Only sets a mark. Steps already queued still run, but find the mark and raise nothing.
    void Destroy() override { _destroyed = true; }
    bool Destroyed() const { return _destroyed; }
    void Detach() { _network = nullptr; }

    // Raises an event unless the advertisement was destroyed in the meantime.
    template <class F>
    void Raise(F&& raise)
    {
        if (!_destroyed) raise();
    }

private:
    LocalAdNetwork* _network;
    AdFormat _format;
    bool _shown = false;
    bool _destroyed = false;
};

LocalAdNetwork::LocalAdNetwork(std::shared_ptr<IConsentSdk> consent) : _queue(std::make_shared<Queue>()), _consent(std::move(consent)) {}

LocalAdNetwork::~LocalAdNetwork()
{
    // Clears the raw pointer in each advertisement still held elsewhere, which would otherwise
    // dangle.
    for (auto& weak : _ads)
        if (auto ad = weak.lock()) ad->Detach();
}

// An advertisement whose load callback is still queued counts too, as the queue holds it.
int LocalAdNetwork::LiveAds() const
{
    return static_cast<int>(std::count_if(_ads.begin(), _ads.end(), [](const std::weak_ptr<Ad>& weak) {
        auto ad = weak.lock();
        return ad && !ad->Destroyed();
    }));
}

void LocalAdNetwork::Initialize(std::function<void(std::optional<AdInitializationStatus>)> onCompleted)
{
    const bool succeeds = InitializeSucceeds;
    _queue->Add(1, [onCompleted, succeeds] {
        if (onCompleted) onCompleted(succeeds ? std::optional<AdInitializationStatus>(AdInitializationStatus{}) : std::nullopt);
    });
}

void LocalAdNetwork::Load(AdFormat format, const std::string& adUnitId, LoadCallback onLoaded)
{
    // Records the consent state at the moment of the request, so later changes don't alter the
    // entry.
    _loads.push_back({format, adUnitId, _consent ? _consent->GetConsentStatus() : ConsentStatus::Unknown,
                      _consent ? _consent->Choice() : ConsentChoice::None});
    LoadScript script = DefaultLoad;
    // Each load uses up one script; DefaultLoad applies when none are left.
    if (!LoadScripts.empty()) {
        script = LoadScripts.front();
        LoadScripts.pop_front();
    }
    std::shared_ptr<Ad> ad;
    if (script.Fill) {
        ad = std::make_shared<Ad>(*this, format);
        std::erase_if(_ads, [](const std::weak_ptr<Ad>& weak) { return weak.expired(); });
        // The network keeps only a weak reference. The queued callback owns the advertisement
        // until it is delivered, and then it lives as long as the receiver keeps it.
        _ads.push_back(ad);
    }
    const std::string error = script.Error.empty() ? "No fill." : script.Error;
    _queue->Add(script.DelayFrames, [onLoaded, ad, error] {
        if (!onLoaded) return;
        if (ad)
            onLoaded(ad, std::nullopt);
        else
            onLoaded(nullptr, AdError{error});
    });
}

void LocalAdNetwork::Play(const std::shared_ptr<Ad>& ad, std::function<void(AdReward)> onReward)
{
    ++_shows;
    const AdValue paid = PaidPerImpression;
    const bool rewarded = ad->Format() == AdFormat::Rewarded;
    // The reward is a plain callback, not an event, so it checks for destruction itself. An
    // interstitial gets none even if its script has a Reward step.
    auto reward = [ad, onReward, rewarded] {
        if (rewarded && onReward && !ad->Destroyed()) onReward(AdReward{"reward", 1});
    };
    auto step = [ad, paid, reward](ShowStep what, const std::string& failMessage) {
        switch (what) {
        case ShowStep::Opened: ad->Raise([&] { ad->OnAdFullScreenContentOpened.Raise(); }); break;
        case ShowStep::Impression: ad->Raise([&] { ad->OnAdImpressionRecorded.Raise(); }); break;
        case ShowStep::Paid: ad->Raise([&] { ad->OnAdPaid.Raise(paid); }); break;
        case ShowStep::Clicked: ad->Raise([&] { ad->OnAdClicked.Raise(); }); break;
        case ShowStep::Reward: reward(); break;
        case ShowStep::Closed: ad->Raise([&] { ad->OnAdFullScreenContentClosed.Raise(); }); break;
        case ShowStep::Failed: ad->Raise([&] { ad->OnAdFullScreenContentFailed.Raise(AdError{failMessage}); }); break;
        }
    };

    if (!ShowScripts.empty()) {
        ShowScript script = ShowScripts.front();
        ShowScripts.pop_front();
        // Each step waits its frames after the one before it; steps due together run in order.
        int delay = 0;
        for (size_t i = 0; i < script.Steps.size(); ++i) {
            // Delays add up, and the first is at least 1 so that nothing happens in the frame of
            // the Show call. All steps are queued now.
            delay += i == 0 ? std::max(1, script.Steps[i].DelayFrames) : std::max(0, script.Steps[i].DelayFrames);
            const ShowStep what = script.Steps[i].What;
            const std::string message = script.FailMessage;
            _queue->Add(delay, [step, what, message] { step(what, message); }, true);
        }
        return;
    }

    // The callbacks hold the queue itself, not the network, so the display may call them after the
    // network is gone.
    auto queue = _queue;
    DisplayCallbacks callbacks;
    callbacks.Opened = [queue, step] {
        // Queued rather than raised, so no event arrives inside the display's own call. The three
        // steps share one entry and stay together in this order.
        queue->Add(0, [step] {
            step(ShowStep::Opened, {});
            step(ShowStep::Impression, {});
            step(ShowStep::Paid, {});
        }, true);
    };
    callbacks.RewardEarned = [queue, step] { queue->Add(0, [step] { step(ShowStep::Reward, {}); }, true); };
    callbacks.Closed = [queue, step] { queue->Add(0, [step] { step(ShowStep::Closed, {}); }, true); };
    callbacks.Failed = [queue, step](std::string message) { queue->Add(0, [step, message] { step(ShowStep::Failed, message); }, true); };
    // With no display set, or one that returns false, the show ends in a queued failure event.
    if (!ScreenDisplay || !ScreenDisplay(ad->Format(), callbacks))
        callbacks.Failed("There is no screen to show the advertisement on.");
}

LocalAdNetwork::ShowScript LocalAdNetwork::Watched()
{
    // Counted from Show, opened, impression and paid come at frame 1, the reward at 3 and the
    // close at 4.
    return {{{ShowStep::Opened, 1}, {ShowStep::Impression, 0}, {ShowStep::Paid, 0}, {ShowStep::Reward, 2}, {ShowStep::Closed, 1}}, {}};
}

LocalAdNetwork::ShowScript LocalAdNetwork::ClosedEarly() { return {{{ShowStep::Opened, 1}, {ShowStep::Closed, 2}}, {}}; }

LocalAdNetwork::ShowScript LocalAdNetwork::RewardAfterClose()
{
    // Close and reward both fall on frame 3; the close was queued first, so it arrives first.
    return {{{ShowStep::Opened, 1}, {ShowStep::Closed, 2}, {ShowStep::Reward, 0}}, {}};
}

LocalAdNetwork::ShowScript LocalAdNetwork::FailsToShow(std::string message) { return {{{ShowStep::Failed, 1}}, std::move(message)}; }

} // namespace Engine
