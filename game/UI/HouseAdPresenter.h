#pragma once

#include <functional>

#include "framework/UI/WindowPresenter.h"
#include "game/UI/IHouseAdView.h"

namespace DragRacing::UI {

// The house advertisement that stands in for the advertising network on this platform: one of
// the game's own packs or cars, full screen, for a few seconds of real time with a countdown.
// A rewarded one earns its reward when the countdown ends; the close button or the back key
// closes it at any time (before the end, without the reward).
class HouseAdPresenter : public Korrin::UI::WindowPresenter<IHouseAdView> {
public:
    struct Callbacks {
        std::function<void()> Opened;
        std::function<void()> RewardEarned;
        std::function<void()> Closed;
    };

    void Play(bool rewarded, Callbacks callbacks);
    bool IsPlaying() const { return _playing; }
    void HideView(Korrin::Architecture::MVP::ViewCallback callback = {}) override;

    // Set by the scene builder.
    double _showSeconds = 5;

protected:
    void OnUpdate() override;

private:
    void ShowCountdown();

    Callbacks _callbacks;
    bool _playing = false;
    bool _rewarded = false;
    bool _rewardEarned = false;
    double _remaining = 0;
    int _shown = 0;
};

} // namespace DragRacing::UI
