/*
 * Takes a refill from the button press to the grant, for a view and service type given by the
 * derived class. Initialize fetches the service and binds the view's two events to the two Try
 * methods; ShowView fills in the look. Derived classes supply the amounts and grants, and may add
 * logging and further widgets. The advertisement path finishes in the callback given to ShowAd,
 * the currency path in a routine, and each clears its own in-flight flag there.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/ScopedSubscription.h"
#include "engine/ui/LocalizedString.h"
#include "framework/Advertisement/ShowRewardedAds.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "framework/UI/WindowManager.h"
#include "framework/UI/WindowPresenter.h"
#include "game/UI/Claim/ClaimRewardsPresenter.h"
#include "game/UI/Claim/ClaimWindows.h"
#include "game/UI/InfoMessagePresenter.h"
#include "game/UI/Refill/IRefillView.h"

namespace DragRacing::UI::Refill {

// The flow all three refill windows share: a few refills a game day for a rewarded
// advertisement, or a larger one for the refill currency. TService is the consumable's service.
//
// Each button has an in-flight guard: a press while its refill is still under way (the
// advertisement playing, the grant's claim window open) does nothing, so a double tap pays once.
template <class TView, class TService>
class RefillWindowPresenter : public Korrin::UI::WindowPresenter<TView> {
    using Base = Korrin::UI::WindowPresenter<TView>;

public:
    void ShowView(Korrin::Architecture::MVP::ViewCallback callback = {}) override
    {
        Base::ShowView(std::move(callback));
        UpdateAdRefill();
        auto* view = this->View();
        if (!view || !_service) return;
        // Priced for the same amount that TryCurrencyRefill checks, so the price shown belongs to
        // the refill on offer.
        const auto price = _service->GetRefillCurrency(GetCurrencyRefillAmount());
        view->SetCurrencyRefill({price.ItemEntity, static_cast<std::int32_t>(price.Amount)}, GetCurrencyRefillAmount());
        Showed(*view);
    }
    // Must run again whenever _adInFlight changes, since the button's state depends on it.
    void UpdateAdRefill()
    {
        auto* view = this->View();
        if (!view || !_service) return;
        // Without the rewarded-advertisement component there is nothing to watch: the button stays off.
        view->SetAdRefill(_service->GetUsedAdRefillCount(), _service->GetAdRefillMaxCount(),
                          _service->CanUseAdRefill() && _showRewardedAds.Get() && !_adInFlight, GetAdRefillAmount());
    }
    // Logs the try before any check, so refused presses are logged as well. The grant waits for
    // the callback and is made only if the advertisement was watched.
    void TryAdRefill()
    {
        LogTry("ad", GetAdRefillAmount());
        auto* ads = _showRewardedAds.Get();
        if (_adInFlight || !_service || !_service->CanUseAdRefill() || !ads) return;
        // Set before ShowAd, because a callback that ran at once would clear the flag, and setting
        // it afterwards would leave the button off.
        _adInFlight = true;
        UpdateAdRefill();
        // The window may be gone when the advertisement ends, so the callback looks it up through
        // a Ref and returns if there is none.
        Engine::Ref<RefillWindowPresenter> self(this);
        ads->ShowAd([self](bool watched) {
            auto* window = self.Get();
            if (!window) return;
            // If the advertisement was watched but Deinitialize has already released the service,
            // there is neither a grant nor a message.
            if (watched && window->_service) {
                window->GrantAdRefill(*window->_service);
                window->LogDone("ad", window->GetAdRefillAmount());
            } else if (!watched && window->_adsNotReadyText) {
                InfoMessagePresenter::TryShowMessage(window->_adsNotReadyText);
            }
            // Cleared before the refresh, which would otherwise keep the button off; both come
            // after the grant, so the count is read from the service as the grant left it.
            window->_adInFlight = false;
            window->UpdateAdRefill();
        });
    }
    // Checks that the refill can be bought and leaves the rest to GrantCurrencyRefill. The flag
    // goes up before the grant and comes down in the routine, so further presses in between are
    // logged as tries but do nothing else.
    void TryCurrencyRefill()
    {
        LogTry("currency", GetCurrencyRefillAmount());
        if (_currencyInFlight || !_service || !_service->CanBuyCurrencyRefill(GetCurrencyRefillAmount())) return;
        _currencyInFlight = true;
        GrantCurrencyRefill(*_service);
        LogDone("currency", GetCurrencyRefillAmount());
        // Under way until its claim window (if it opened one) is confirmed.
        this->StartRoutine(EndCurrencyRefill(Engine::Ref<RefillWindowPresenter>(this)));
    }
    virtual std::int32_t GetAdRefillAmount() const = 0;
    virtual std::int32_t GetCurrencyRefillAmount() const = 0;
    bool IsRefilling() const { return _adInFlight || _currencyInFlight; }

    // Set by the scene builder.
    Engine::Ref<Korrin::Advertisement::ShowRewardedAds> _showRewardedAds;
    // Shown when the advertisement ends unwatched; null shows nothing.
    std::shared_ptr<Engine::LocalizedString> _adsNotReadyText;

protected:
    void Initialize() override
    {
        Base::Initialize();
        _service = Korrin::Architecture::AppServiceLocator::Instance().Get<TService>(Korrin::Architecture::ServiceLocatorScope::Application);
        _windowManager = Korrin::UI::WindowManager::Existing();
        if (auto* view = this->View()) {
            _adClicked = view->OnAdRefillClicked.SubscribeScoped([this] { TryAdRefill(); });
            _currencyClicked = view->OnCurrencyRefillClicked.SubscribeScoped([this] { TryCurrencyRefill(); });
        }
    }
    // Unhooks the buttons before releasing the service. An advertisement callback may still come
    // later, which is why it checks the service again.
    void Deinitialize() override
    {
        _adClicked.Reset();
        _currencyClicked.Reset();
        _service.reset();
        Base::Deinitialize();
    }
    // Runs last in ShowView, and only with a view and a service present, so an override may use
    // _service without a check.
    virtual void Showed(TView&) {}
    virtual void GrantAdRefill(TService& service) = 0;
    virtual void GrantCurrencyRefill(TService& service) = 0;
    // Called on every press, even one that is then refused.
    virtual void LogTry(const char*, std::int32_t) {}
    // Called only after a grant has been made.
    virtual void LogDone(const char*, std::int32_t) {}

    std::shared_ptr<TService> _service;
    Engine::Ref<Korrin::UI::WindowManager> _windowManager;

private:
    // Static and given a Ref, so the routine does not depend on the window while it waits; it
    // looks the window up once, at the end.
    static Engine::Routine EndCurrencyRefill(Engine::Ref<RefillWindowPresenter> self)
    {
        // Gives the grant's claim window a frame to appear before the wait first looks for it.
        co_await Engine::NextFrame{};
        co_await Engine::WaitUntil{[] {
            using UI::Claim::ClaimRewardsPresenter;
            // True at once when the scene has no claim window; otherwise the wait lasts until that
            // window is available again.
            return !UI::Claim::ClaimWindowInScene<ClaimRewardsPresenter>() || UI::Claim::ClaimWindowAvailable<ClaimRewardsPresenter>();
        }};
        if (auto* window = self.Get()) window->_currencyInFlight = false;
    }

    // Separate flags, so an advertisement under way does not block a currency refill, nor the
    // other way round.
    bool _adInFlight = false;
    bool _currencyInFlight = false;
    Engine::ScopedSubscription _adClicked;
    Engine::ScopedSubscription _currencyClicked;
};

} // namespace DragRacing::UI::Refill
