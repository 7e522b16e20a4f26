/*
 * Contract for the launch hint: a message, a hand and an arrow at an engine speed on the dial.
 */
#pragma once

#include <string>

namespace DragRacing::UI::Tutorials {

class ILaunchTutorialView {
public:
    virtual ~ILaunchTutorialView() = default;
    virtual void SetMessage(const std::string& text) = 0;
    virtual void SetHandShowState(bool show) = 0;
    virtual void SetDialArrow(bool show, float rpm) = 0;
};

} // namespace DragRacing::UI::Tutorials
