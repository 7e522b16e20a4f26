/*
 * Play stores the callbacks, resets the countdown and fills the view; OnUpdate then runs the time
 * down and reports the reward, and HideView ends the run and reports the close. They share
 * _playing, so a frame outside a run changes nothing and Closed is called at most once for one
 * Play.
 */
#include "game/UI/HouseAdPresenter.h"

#include <cmath>
#include <string>

#include "engine/core/Time.h"

namespace DragRacing::UI {

namespace {

struct HouseAd {
    const char* Art;
    const char* Headline;
};

// Our own packs and cars, in turn.
constexpr HouseAd Ads[] = {
    {"art/ads/house_ad_car", "Race the new cars of the season"},
    {"art/ads/house_ad_pack", "Open a car pack in the shop"},
};

} // namespace

void HouseAdPresenter::Play(bool rewarded, Callbacks callbacks)
{
    _callbacks = std::move(callbacks);
    _playing = true;
    _rewarded = rewarded;
    _rewardEarned = false;
    _remaining = _showSeconds;
    // The counter outlives each run: 0 picks the first entry, 1 the second, 2 the first again.
    const HouseAd& ad = Ads[_shown++ % std::size(Ads)];
    if (auto* view = View()) {
        view->SetArt(ad.Art);
        view->SetHeadline(ad.Headline);
    }
    ShowCountdown();
    if (_callbacks.Opened) _callbacks.Opened();
}

// Real time: the game's own time stands still while the advertisement covers it.
void HouseAdPresenter::OnUpdate()
{
    if (!_playing || _remaining <= 0) return;
    _remaining -= Engine::Time::UnscaledDeltaTime();
    // With 0.01 s left, a 0.016 s frame ends below zero; the check at the top stops later frames,
    // so the reward is reported once.
    if (_remaining <= 0 && _rewarded && !_rewardEarned) {
        _rewardEarned = true;
        if (_callbacks.RewardEarned) _callbacks.RewardEarned();
    }
    ShowCountdown();
}

void HouseAdPresenter::ShowCountdown()
{
    auto* view = View();
    if (!view) return;
    // Rounding up shows 5 at 4.2 s left, and 0 only when the time is up.
    const int seconds = static_cast<int>(std::ceil(std::max(0.0, _remaining)));
    if (_rewarded)
        view->SetCountdown(seconds > 0 ? "Reward in " + std::to_string(seconds) + " s" : "Reward earned");
    else
        view->SetCountdown(seconds > 0 ? "Ends in " + std::to_string(seconds) + " s" : "");
}

void HouseAdPresenter::HideView(Korrin::Architecture::MVP::ViewCallback callback)
{
    if (_playing) {
        _playing = false;
        // Closed is moved out and the state cleared before the call, so a callback that calls Play
        // again keeps its new callbacks.
        auto closed = std::move(_callbacks.Closed);
        _callbacks = {};
        if (closed) closed();
    }
    WindowPresenter::HideView(std::move(callback));
}

} // namespace DragRacing::UI
