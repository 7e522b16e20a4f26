/*
 * Fills in the fuel side of the shared refill flow: the amounts, the grants and the logging. The
 * flow takes labels, price and log entries from the amount getters while the grants use the
 * constants directly, so both must keep giving the same numbers.
 */
#pragma once

#include "game/Services/FuelService.h"
#include "game/UI/Refill/RefillView.h"
#include "game/UI/Refill/RefillWindowPresenter.h"

namespace DragRacing::UI::Refill {

// The fuel refill window: +4 fuel for an advertisement (5 a game day), +10 for 25 refill units.
class RefillFuelPresenter final : public RefillWindowPresenter<IRefillView, Services::FuelService> {
public:
    static constexpr std::int32_t _refillAdAmount = 4;
    // Also the amount the price is asked for and the purchase check is made with.
    static constexpr std::int32_t _refillCurrencyAmount = 10;

    std::int32_t GetAdRefillAmount() const override { return _refillAdAmount; }
    std::int32_t GetCurrencyRefillAmount() const override { return _refillCurrencyAmount; }

protected:
    // The two flags are the reverse of those in the currency grant.
    void GrantAdRefill(Services::FuelService& fuel) override { fuel.AddFuel(_refillAdAmount, false, true); }
    void GrantCurrencyRefill(Services::FuelService& fuel) override { fuel.AddFuel(_refillCurrencyAmount, true, false); }
    void LogTry(const char* type, std::int32_t amount) override;
    void LogDone(const char* type, std::int32_t amount) override;
};

} // namespace DragRacing::UI::Refill
