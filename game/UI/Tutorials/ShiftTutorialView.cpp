/*
 * Applies the hand and dial arrow hints to their scene objects, skipping an object that is absent.
 */
#include "game/UI/Tutorials/ShiftTutorialView.h"

#include "game/Onboarding/ShiftTutorialView.h"
#include "game/UI/Tutorials/TutorialDialArrow.h"

namespace DragRacing::UI::Tutorials {

void ShiftTutorialView::SetHandShowState(bool show)
{
    if (auto* hand = _hand.Get()) hand->SetActive(show);
    // Set even when there is no hand object, so the flag's reader still follows the tutorial.
    DragRacing::ShiftTutorialView::shiftHandShown() = show;
}

void ShiftTutorialView::SetDialArrowRPM(float rpm)
{
    if (auto* arrow = TutorialDialArrow(_dialArrow)) arrow->SetRPM(rpm);
}

void ShiftTutorialView::SetDialArrowState(bool show)
{
    if (auto* arrow = TutorialDialArrow(_dialArrow)) arrow->SetShowState(show);
}

} // namespace DragRacing::UI::Tutorials
