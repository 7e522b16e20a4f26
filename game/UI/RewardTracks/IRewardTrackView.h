#pragma once

#include <memory>
#include <optional>

#include "framework/Architecture/MVP/IView.h"
#include "framework/UI/ListDataModel.h"
#include "game/RewardSystems/RewardSystemTier.h"
#include "game/RewardSystems/RewardSystemTierProgression.h"

namespace DragRacing::UI {

// What every reward track screen shows: the bar, the tier in progress, the tier rows and the
// any-claim marker.
class IRewardTrackView : public virtual Korrin::Architecture::MVP::IView {
public:
    using TierList = Korrin::UI::ListDataModel<RewardSystems::RewardSystemTier*>;

    virtual void SetCurrentTierProgression(std::optional<RewardSystems::RewardSystemTierProgression> progression) = 0;
    virtual void SetProgress(float current, float max) = 0;
    virtual void SetTiers(std::shared_ptr<TierList> tiers) = 0;
    virtual void ScrollToTier(RewardSystems::RewardSystemTier* tier) = 0;
    virtual void SetAnyClaim(bool anyClaim) = 0;
};

} // namespace DragRacing::UI
