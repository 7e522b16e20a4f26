/*
 * Contract for the gear-shift hint, whose hand, two prompts and dial arrow are switched
 * separately; the arrow's position is set apart from its visibility.
 */
#pragma once

namespace DragRacing::UI::Tutorials {

class IShiftTutorialView {
public:
    virtual ~IShiftTutorialView() = default;
    virtual void SetHandShowState(bool show) = 0;
    virtual void SetShiftNowState(bool show) = 0;
    virtual void SetShiftHereState(bool show) = 0;
    virtual void SetDialArrowRPM(float rpm) = 0;
    virtual void SetDialArrowState(bool show) = 0;
};

} // namespace DragRacing::UI::Tutorials
