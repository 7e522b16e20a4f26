#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Event.h"
#include "framework/Architecture/MVP/IView.h"
#include "game/Cars/CarTier.h"
#include "game/Users/UserProfile.h"

namespace DragRacing::UI {

// Whose row it is: the player's own, a friend's or anyone else's.
enum class RaceLeaderboardUserType { Me = 0, Friends = 1, Others = 2 };

// A leaderboard row: rank, player, time and the car the time was set with.
class IRaceLeaderboardEntryView : public virtual Korrin::Architecture::MVP::IView {
public:
    virtual void SetRank(std::uint64_t rank) = 0;
    virtual void SetUserProfile(const std::shared_ptr<Users::UserProfile>& profile) = 0;
    virtual void SetUserType(RaceLeaderboardUserType type) = 0;
    virtual void SetTime(float seconds) = 0;
    virtual void SetTierAndPowerIndex(bool show, Cars::CarTier tier, std::int32_t powerIndex) = 0;

    Engine::Event<> OnDetailClicked; // the row's button
};

} // namespace DragRacing::UI
