#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/LocalizedText.h"
#include "game/UI/Refill/RefillView.h"

namespace DragRacing::UI::Refill {

// The ticket refill window's look, with today's duel wins ("current" of "max").
class RefillOnlineTicketsView final : public RefillView, public IRefillOnlineTicketsView {
public:
    void SetWinTicketStates(std::int32_t current, std::int32_t max) override
    {
        auto* text = _onlineTicketWinInfo.Get();
        auto string = text ? text->StringReference() : nullptr;
        if (!string) return;
        if (auto* variable = string->Find<Engine::ValueVariable<std::int32_t>>("current")) variable->SetValue(current);
        if (auto* variable = string->Find<Engine::ValueVariable<std::int32_t>>("max")) variable->SetValue(max);
        text->RefreshString();
    }

    // Set by the scene builder.
    Engine::Ref<Engine::LocalizedText> _onlineTicketWinInfo;
};

} // namespace DragRacing::UI::Refill
