#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/ScopedSubscription.h"
#include "framework/RPG/Item.h"
#include "framework/RPG/ItemFactoryData.h"
#include "framework/UI/ListDataModel.h"
#include "framework/UI/WindowPresenter.h"
#include "game/UI/Claim/IClaimRewardsView.h"

namespace DragRacing::UI::Claim {

// The window that hands the player a list of items; it only shows and confirms, running the
// opener's callback (grant, save, close) once. Header-only, see ClaimPackPresenter.
class ClaimRewardsPresenter final : public Korrin::UI::WindowPresenter<IClaimRewardsView> {
public:
    using Claimed = std::function<void()>;
    using ItemPtr = std::shared_ptr<Korrin::RPG::Items::Item>;

    // As the pack window: something paid for may wait behind it. The close layer dims what is
    // underneath; its tap is a close action, so it is ignored too.
    ClaimRewardsPresenter() { _ignoreCloseAction = true; }

    // Each entry becomes an item of the same entity, rarity, level and amount, in list order.
    void SetData(const std::vector<Korrin::RPG::Items::ItemFactoryData>* rewards, Claimed claimed)
    {
        _confirmed = false;
        _callback = std::move(claimed);
        ++_claimId;
        std::vector<ItemPtr> items;
        if (rewards)
            for (const auto& reward : *rewards)
                items.push_back(std::make_shared<Korrin::RPG::Items::Item>(reward.ItemEntity, reward.Rarity, reward.Level, reward.Amount));
        _rewards = std::make_shared<Korrin::UI::ListDataModel<ItemPtr>>(std::move(items), std::vector<ItemPtr>());
        if (auto* view = View()) view->SetRewards(_rewards);
    }

    void Confirm()
    {
        if (_confirmed) return;
        _confirmed = true;
        if (auto callback = _callback) callback();
    }

    const std::shared_ptr<Korrin::UI::ListDataModel<ItemPtr>>& Rewards() const { return _rewards; }
    bool Confirmed() const { return _confirmed; }
    // Counts SetData calls, so whoever showed a claim can tell it is still the one shown.
    std::uint64_t ClaimId() const { return _claimId; }

    // Set by the scene builder: false keeps the window for the claims its scene opens itself
    // (the race scene's ticket refill and sponsor payout), so a claim waiting for a free window
    // (a shop purchase, a redeemed code) never shows in it over a race.
    bool _takesWaitingClaims = true;

protected:
    void Initialize() override
    {
        WindowPresenter::Initialize();
        if (auto* view = View()) _confirmClicked = view->OnConfirmClicked().SubscribeScoped([this] { Confirm(); });
    }
    void Deinitialize() override
    {
        _confirmClicked = {};
        WindowPresenter::Deinitialize();
    }

private:
    Claimed _callback;
    bool _confirmed = false;
    std::uint64_t _claimId = 0;
    std::shared_ptr<Korrin::UI::ListDataModel<ItemPtr>> _rewards;
    Engine::ScopedSubscription _confirmClicked;
};

} // namespace DragRacing::UI::Claim
