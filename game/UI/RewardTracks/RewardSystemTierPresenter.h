#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/ScopedSubscription.h"
#include "framework/Advertisement/ShowRewardedAds.h"
#include "framework/Architecture/MVP/PresenterOf.h"
#include "game/RewardSystems/RewardSystemTier.h"
#include "game/UI/RewardTracks/IRewardSystemTierView.h"
#include "game/UI/RewardTracks/RewardSlotDataPresenter.h"

namespace DragRacing::UI {

// A tier row of a track screen. Its nested presenters are the free slot widget (first: an
// onboarding step points at its buttons) and the bonus slot widget, whose claim controls call
// the two claims.
class RewardSystemTierPresenter : public Korrin::Architecture::MVP::PresenterOf<IRewardSystemTierView> {
public:
    void SetData(RewardSystems::RewardSystemTier* tier);
    RewardSystems::RewardSystemTier* Tier() const { return _tier; }
    void TryClaimFreeReward();
    // An ad-locked slot on a track with its locks kept asks for an advertisement first (an empty
    // one asks for nothing); without an advertisement component it is claimed at once.
    void TryClaimBonusReward();
    RewardSlotDataPresenter* FreeRewardSlot() const;
    RewardSlotDataPresenter* BonusRewardSlot() const;

    // Set by the scene builder; the advertisement component may be absent.
    Engine::Ref<Korrin::Advertisement::ShowRewardedAds> _showRewardedAds;
    std::string _adsNotReadyText = "The advertisement isn't ready. Try again later.";

protected:
    void Initialize() override;
    void Deinitialize() override;
    Engine::Component* CloneTo(Engine::GameObject& clone) const override;

private:
    void UpdateSlotStates();
    void UpdateBorder();

    RewardSystems::RewardSystemTier* _tier = nullptr;
    Engine::ScopedSubscription _rewardStateChanged;
    Engine::ScopedSubscription _pointsChanged;
    Engine::SubscriptionSet _claims;
};

} // namespace DragRacing::UI
