/*
 * Passes arrow requests to the tutorial dial arrow, remembering the latest one and replaying it
 * from the frame update until an arrow exists to take it.
 */
#include "game/UI/Tutorials/LaunchTutorialView.h"

#include "game/UI/Tutorials/TutorialDialArrow.h"

namespace DragRacing::UI::Tutorials {

void LaunchTutorialView::SetDialArrow(bool show, float rpm)
{
    _arrowShow = show;
    _arrowRpm = rpm;
    auto* arrow = TutorialDialArrow(_dialArrow);
    _arrowPending = !arrow;
    if (!arrow) return;
    arrow->SetShowState(show);
    arrow->SetRPM(rpm);
}

void LaunchTutorialView::OnUpdate()
{
    if (_arrowPending) SetDialArrow(_arrowShow, _arrowRpm);
}

} // namespace DragRacing::UI::Tutorials
