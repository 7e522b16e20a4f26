#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/Architecture/MVP/View.h"
#include "game/Torvik/DialArrowDecorator.h"
#include "game/UI/Tutorials/IShiftTutorialView.h"

namespace DragRacing::UI::Tutorials {

// The shift hints: the hand over the shift-up button, "shift here" and "shift now", and the
// dial arrow at the gear's shift target. The hand's state is also kept in the flag the player
// controller reads (DragRacing::ShiftTutorialView::shiftHandShown).
class ShiftTutorialView final : public Korrin::Architecture::MVP::View, public IShiftTutorialView {
public:
    void SetHandShowState(bool show) override;
    void SetShiftNowState(bool show) override
    {
        if (auto* hint = _shiftNow.Get()) hint->SetActive(show);
    }
    void SetShiftHereState(bool show) override
    {
        if (auto* hint = _shiftHere.Get()) hint->SetActive(show);
    }
    void SetDialArrowRPM(float rpm) override;
    void SetDialArrowState(bool show) override;

    // Set by the scene builder; each may be empty.
    Engine::Ref<Engine::GameObject> _hand;
    Engine::Ref<Engine::GameObject> _shiftHere;
    Engine::Ref<Engine::GameObject> _shiftNow;
    Engine::Ref<DialArrowDecorator> _dialArrow;
};

} // namespace DragRacing::UI::Tutorials
