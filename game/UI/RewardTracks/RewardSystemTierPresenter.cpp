/*
 * Binds one tier to its row: tier and track events refresh the view, and clicks from the two slot
 * widgets come back here as claims. SetData can be called again to change the tier, while the
 * click subscriptions last from Initialize to Deinitialize. The tier is borrowed and must stay
 * alive while it is set. A claim doesn't redraw the row directly; the slot states are redrawn when
 * the tier raises its state event.
 */
#include "game/UI/RewardTracks/RewardSystemTierPresenter.h"

#include "engine/core/Ref.h"
#include "engine/ui/LocalizedString.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "game/RewardSystems/BaseRewardsSystem.h"
#include "game/UI/InfoMessagePresenter.h"

namespace DragRacing::UI {

using RewardSystems::RewardLockType;

void RewardSystemTierPresenter::SetData(RewardSystems::RewardSystemTier* tier)
{
    // Dropped first, so a row given another tier, or null, stops reacting to the old one.
    _rewardStateChanged.Reset();
    _pointsChanged.Reset();
    _tier = tier;
    // Null only unbinds the row; the view keeps what it last showed.
    if (!tier) return;
    _rewardStateChanged = tier->OnRewardStateChanged.SubscribeScoped([this] { UpdateSlotStates(); });
    // Points refresh only the border; the slot states follow the tier's own event.
    _pointsChanged = tier->Track().OnPointsChanged.SubscribeScoped([this] { UpdateBorder(); });
    if (auto* view = View()) {
        view->SetTierNumber(tier->TierNumber());
        // The slots go in before UpdateSlotStates below, which needs their locks for the
        // advertisement marker.
        view->SetSlots(&tier->Rewards().Free, &tier->Rewards().Bonus);
    }
    UpdateBorder();
    UpdateSlotStates();
}

void RewardSystemTierPresenter::UpdateSlotStates()
{
    auto* view = View();
    if (!view || !_tier) return;
    const bool waived = _tier->Track().LocksWaived();
    view->SetFreeSlotState(_tier->FreeRewardState(), waived);
    view->SetBonusSlotState(_tier->BonusRewardState(), waived);
}

void RewardSystemTierPresenter::UpdateBorder()
{
    if (auto* view = View(); view && _tier) view->SetBorderShowState(_tier->IsCurrent());
}

void RewardSystemTierPresenter::TryClaimFreeReward()
{
    if (_tier) _tier->TryClaimFreeReward();
}

void RewardSystemTierPresenter::TryClaimBonusReward()
{
    if (!_tier) return;
    const auto& slot = _tier->Rewards().Bonus;
    // An Ads slot on a track that waives its locks gives false here and is claimed at once.
    const bool adLocked = slot.Lock == RewardLockType::Ads && !_tier->Track().LocksWaived();
    auto* ads = _showRewardedAds.Get();
    // An empty slot, or one not claimable yet, plays no advertisement: the track refuses it.
    if (!adLocked || !ads || slot.Empty() || _tier->BonusRewardState() != RewardSystems::RewardState::Unlocked) {
        _tier->TryClaimBonusReward();
        return;
    }
    // The result may arrive when this row is gone or shows another tier. The callback therefore
    // finds the row again through the Ref and uses the captured tier only while the row still
    // holds it.
    Engine::Ref<RewardSystemTierPresenter> self(this);
    RewardSystems::RewardSystemTier* tier = _tier;
    ads->ShowAd([self, tier](bool watched) {
        auto* row = self.Get();
        if (!row || row->_tier != tier) return;
        if (watched) {
            tier->TryClaimBonusReward();
            return;
        }
        // An advertisement that wasn't watched claims nothing and shows a message instead, if the
        // application scope has a presenter for it.
        auto toast = Korrin::Architecture::AppServiceLocator::Instance().Get<InfoMessagePresenter>(
            Korrin::Architecture::ServiceLocatorScope::Application);
        if (toast) toast->ShowMessage(std::make_shared<Engine::LocalizedString>(row->_adsNotReadyText));
    });
}

RewardSlotDataPresenter* RewardSystemTierPresenter::FreeRewardSlot() const
{
    // The slot is found by position, so the order of the nested presenters matters; an entry of
    // another type gives null.
    return _nestedPresenters.empty() ? nullptr : dynamic_cast<RewardSlotDataPresenter*>(_nestedPresenters[0].Get());
}

RewardSlotDataPresenter* RewardSystemTierPresenter::BonusRewardSlot() const
{
    return _nestedPresenters.size() < 2 ? nullptr : dynamic_cast<RewardSlotDataPresenter*>(_nestedPresenters[1].Get());
}

void RewardSystemTierPresenter::Initialize()
{
    PresenterOf::Initialize();
    if (auto* slot = FreeRewardSlot()) _claims += slot->OnClaimClicked.SubscribeScoped([this] { TryClaimFreeReward(); });
    if (auto* slot = BonusRewardSlot()) _claims += slot->OnClaimClicked.SubscribeScoped([this] { TryClaimBonusReward(); });
}

void RewardSystemTierPresenter::Deinitialize()
{
    _claims.Clear();
    _rewardStateChanged.Reset();
    _pointsChanged.Reset();
    PresenterOf::Deinitialize();
}

// The tier and the subscriptions aren't copied here: the clone makes its own through Initialize
// and SetData.
Engine::Component* RewardSystemTierPresenter::CloneTo(Engine::GameObject& clone) const
{
    auto* copy = clone.AddComponent<RewardSystemTierPresenter>();
    CopyPresenterTo(*copy);
    copy->_showRewardedAds = _showRewardedAds;
    copy->_adsNotReadyText = _adsNotReadyText;
    return copy;
}

} // namespace DragRacing::UI
