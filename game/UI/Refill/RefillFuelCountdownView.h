/*
 * Switches on the object that matches the state and passes the refill moment to a countdown
 * widget, which does the counting.
 */
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/Architecture/MVP/View.h"
#include "framework/UI/CountdownPresenter.h"
#include "game/UI/Refill/IRefillFuelCountdownView.h"

namespace DragRacing::UI::Refill {

class RefillFuelCountdownView final : public Korrin::Architecture::MVP::View, public IRefillFuelCountdownView {
public:
    void SetState(std::int32_t state) override
    {
        // With two objects, state 1 turns object 0 off and object 1 on; a state outside the list
        // turns them all off.
        for (size_t i = 0; i < _states.size(); ++i)
            if (auto* object = _states[i].Get()) object->SetActive(static_cast<std::int32_t>(i) == state);
    }
    void SetCountdown(Engine::DateTime moment) override
    {
        if (auto* countdown = _countdownPresenter.Get()) countdown->SetDateTime(moment);
    }

    // Set by the scene builder; each may be empty.
    Engine::Ref<Korrin::UI::CountdownPresenter> _countdownPresenter;
    // The position is the state number, so the order matters: 0 for some fuel, 1 for none.
    std::vector<Engine::Ref<Engine::GameObject>> _states;
};

} // namespace DragRacing::UI::Refill
