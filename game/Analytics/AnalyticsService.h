#pragma once

#include <cstdint>
#include <string>

namespace DragRacing::Analytics {

// The game's analytics service (registered in the Application scope). Only what the race
// controllers call is here so far.
class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;

    // Onboarding events are accepted and deliberately not recorded.
    void LogOnboardingEvent(const std::string& /*eventName*/, const std::string& /*eventArgument*/) {}
    // "UpgradeBought": the category's name, the new level and the price option paid with. The
    // event's recording comes with the analytics service.
    virtual void LogUpgradeBought(const std::string& /*category*/, std::int32_t /*upgradeLevel*/, std::int32_t /*priceIndex*/) {}
    // "PackBought": the pack's ownership tag as text and the price option paid with.
    virtual void LogPackBought(const std::string& /*packId*/, std::int32_t /*priceIndex*/) {}
    // "TrophyRoadClaimed": the tier's number and whether the bonus slot was claimed.
    virtual void LogTrophyRoadClaimed(std::int32_t /*level*/, bool /*bonus*/) {}
};

} // namespace DragRacing::Analytics
