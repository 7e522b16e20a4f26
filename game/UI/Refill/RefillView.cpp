/*
 * Turns presses of the two buttons into the view's events and writes counts, amounts and price
 * into the widgets. It decides nothing itself: the presenter listens to the events and says
 * whether the advertisement button may be pressed.
 */
#include "game/UI/Refill/RefillView.h"

#include "engine/core/Format.h"

namespace DragRacing::UI::Refill {

void RefillView::Initialize()
{
    View::Initialize();
    // Drops subscriptions from an earlier run, so that initializing again does not raise an event
    // twice for one press.
    _clicks.clear();
    if (auto* button = _adRefillButton.Get()) _clicks.push_back(button->OnClick.SubscribeScoped([this] { OnAdRefillClicked.Raise(); }));
    if (auto* button = _currencyRefillButton.Get())
        _clicks.push_back(button->OnClick.SubscribeScoped([this] { OnCurrencyRefillClicked.Raise(); }));
}

void RefillView::Deinitialize()
{
    // The handlers capture this, so they go before the view shuts down.
    _clicks.clear();
    View::Deinitialize();
}

void RefillView::SetAdRefill(std::int32_t current, std::int32_t max, bool canUse, std::int32_t amount)
{
    if (auto* label = _adRefillText.Get()) label->Text = Engine::Format("{0}/{1}", current, max);
    // Only the button follows canUse; a count such as "5/5" is shown either way.
    if (auto* button = _adRefillButton.Get()) button->SetInteractable(canUse);
    if (auto* label = _adRefillFuelAmountText.Get()) label->Text = Engine::Format("+{0}", amount);
}

void RefillView::SetCurrencyRefill(const Korrin::RPG::Items::PriceData& price, std::int32_t amount)
{
    if (auto* presenter = _currencyRefillPricePresenter.Get()) presenter->SetData(price);
    if (auto* label = _currencyRefillFuelAmountText.Get()) label->Text = Engine::Format("+{0}", amount);
}

} // namespace DragRacing::UI::Refill
