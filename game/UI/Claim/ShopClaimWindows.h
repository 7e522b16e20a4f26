#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "game/Cars/IClaimWindows.h"
#include "game/UI/Claim/ClaimPackPresenter.h"
#include "game/UI/Claim/ClaimRewardsPresenter.h"
#include "game/UI/Claim/ClaimWindows.h"

namespace DragRacing::UI::Claim {

// The cars shop's grants confirmed in the scene's pack and rewards claim windows.
class ShopClaimWindows final : public Cars::IClaimWindows {
public:
    bool PackWindowInScene() const override { return ClaimWindowInScene<ClaimPackPresenter>(); }
    bool RewardsWindowInScene() const override { return ClaimWindowInScene<ClaimRewardsPresenter>(); }

    void ShowPack(std::shared_ptr<Cars::CarPackData> pack, std::function<void()> confirmed, std::function<bool()> wanted) override
    {
        ShowClaim<ClaimPackPresenter>(
            [pack](ClaimPackPresenter& window, std::function<void()> done) { window.SetData(pack, std::move(done)); },
            std::move(confirmed), std::move(wanted));
    }

    // The window reads the list it is given while it shows: the binding keeps it alive.
    void ShowRewards(std::shared_ptr<const ItemList> rewards, std::function<void()> confirmed, std::function<bool()> wanted) override
    {
        ShowClaim<ClaimRewardsPresenter>(
            [rewards](ClaimRewardsPresenter& window, std::function<void()> done) { window.SetData(rewards.get(), std::move(done)); },
            std::move(confirmed), std::move(wanted));
    }

    void CloseConfirmed(std::function<void()> closed) override { CloseClaimWindow(std::move(closed)); }
};

} // namespace DragRacing::UI::Claim
