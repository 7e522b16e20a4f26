#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/Advertisement/AdsManager.h"

namespace Korrin::Advertisement {

// Placed on a screen: shows one rewarded ad and reports exactly one answer, true only when it
// was watched to the end. One awaited show at a time per component. A show whose outcome
// never comes frees the component after a time-out (sooner once the application resumes), and
// an outcome that comes after that, or after the screen is gone, reaches nothing.
class ShowRewardedAds final : public Engine::Component {
public:
    void ShowAd(std::function<void(bool)> onCompleted, const std::string& placementID = {});

    bool IsWaitingForAds() const { return _waitForAds; }

    // Set by the scene builder.
    std::string PlacementID = "Default";
    double _outcomeTimeoutSeconds = 300; // real time a show may take
    double _resumeGraceSeconds = 2;      // after a resume, time left for a late outcome

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnApplicationPause(bool paused) override;

private:
    AdsManager* Manager();
    void Complete(std::uint64_t show, bool watched);

    Engine::Ref<AdsManager> _adsManager;
    bool _waitForAds = false;
    std::uint64_t _show = 0;
    std::function<void(bool)> _onCompleted;
    double _deadline = 0;
};

} // namespace Korrin::Advertisement
