#pragma once

#include <cstdint>

#include "engine/core/Event.h"
#include "framework/Architecture/MVP/IView.h"
#include "framework/RPG/PriceData.h"

namespace DragRacing::UI::Refill {

// What a refill window's presenter needs of its look.
class IRefillView : public virtual Korrin::Architecture::MVP::IView {
public:
    virtual void SetAdRefill(std::int32_t current, std::int32_t max, bool canUse, std::int32_t amount) = 0;
    virtual void SetCurrencyRefill(const Korrin::RPG::Items::PriceData& price, std::int32_t amount) = 0;

    Engine::Event<> OnAdRefillClicked;
    Engine::Event<> OnCurrencyRefillClicked;
};

// The ticket window's look adds today's duel wins.
class IRefillOnlineTicketsView : public virtual IRefillView {
public:
    virtual void SetWinTicketStates(std::int32_t current, std::int32_t max) = 0;
};

} // namespace DragRacing::UI::Refill
