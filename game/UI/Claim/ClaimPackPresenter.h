#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/ScopedSubscription.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "framework/UI/WindowPresenter.h"
#include "game/Cars/CarPackData.h"
#include "game/Cars/CarPackState.h"
#include "game/Cars/CarsShopService.h"
#include "game/UI/Claim/IClaimPackView.h"

namespace DragRacing::UI::Claim {

// The window that hands the player one car pack. It only shows and confirms: the opener passes
// the pack and the action that unlocks it and closes the window, run once on confirmation.
//
// Header-only so the shop and the reward tracks open it by its type without linking the
// screens (the views live in the screens' library).
class ClaimPackPresenter final : public Korrin::UI::WindowPresenter<IClaimPackView> {
public:
    using Claimed = std::function<void()>;

    // Something paid for waits behind it: neither the back action nor the close layer may end it.
    ClaimPackPresenter()
    {
        _ignoreCloseAction = true;
        _hiddenCloseLayer = true;
    }

    void SetData(std::shared_ptr<Cars::CarPackData> pack, Claimed claimed)
    {
        _callback = std::move(claimed);
        _confirmed = false;
        ++_claimId;
        _packData = pack;
        _shop = Korrin::Architecture::AppServiceLocator::Instance().Get<Cars::CarsShopService>(
            Korrin::Architecture::ServiceLocatorScope::Application);
        const bool unlocked = _shop && _shop->GetPackState(pack.get()) == Cars::CarPackState::Unlocked;
        if (auto* view = View()) view->SetPack(std::move(pack), unlocked);
    }

    void Confirm()
    {
        if (_confirmed) return;
        _confirmed = true;
        if (auto callback = _callback) callback();
    }

    const std::shared_ptr<Cars::CarPackData>& Pack() const { return _packData; }
    bool Confirmed() const { return _confirmed; }
    // Counts SetData calls, so whoever showed a claim can tell it is still the one shown.
    std::uint64_t ClaimId() const { return _claimId; }

    // Set by the scene builder: false keeps the window for the claims its scene opens itself, so
    // a claim waiting for a free window (from anywhere) never shows in it.
    bool _takesWaitingClaims = true;

protected:
    void Initialize() override
    {
        WindowPresenter::Initialize();
        if (auto* view = View()) _opened = view->OnOpened().SubscribeScoped([this] { Confirm(); });
    }
    void Deinitialize() override
    {
        _opened = {};
        WindowPresenter::Deinitialize();
    }

private:
    Claimed _callback;
    bool _confirmed = false;
    std::uint64_t _claimId = 0;
    std::shared_ptr<Cars::CarPackData> _packData;
    std::shared_ptr<Cars::CarsShopService> _shop;
    Engine::ScopedSubscription _opened;
};

} // namespace DragRacing::UI::Claim
