#pragma once

#include "game/Services/OnlineTicketService.h"
#include "game/UI/Refill/RefillWindowPresenter.h"

namespace DragRacing::UI::Refill {

// The ticket refill window: +1 ticket for an advertisement (5 a game day), +5 for 25 refill
// units; both grants go through the claim window. It also shows today's duel wins.
class RefillOnlineTicketsPresenter final : public RefillWindowPresenter<IRefillOnlineTicketsView, Services::OnlineTicketService> {
public:
    static constexpr std::int32_t _refillAdAmount = 1;
    static constexpr std::int32_t _refillCurrencyAmount = 5;

    std::int32_t GetAdRefillAmount() const override { return _refillAdAmount; }
    std::int32_t GetCurrencyRefillAmount() const override { return _refillCurrencyAmount; }

protected:
    void Showed(IRefillOnlineTicketsView& view) override { view.SetWinTicketStates(_service->GetWinsCount(), _service->WinsDailyLimit()); }
    void GrantAdRefill(Services::OnlineTicketService& tickets) override { tickets.AddTickets(_refillAdAmount, false, true, false); }
    void GrantCurrencyRefill(Services::OnlineTicketService& tickets) override { tickets.AddTickets(_refillCurrencyAmount, true, false, false); }
};

} // namespace DragRacing::UI::Refill
