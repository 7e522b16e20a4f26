/*
 * Looks the arrow up afresh on every call and caches nothing, so callers must handle null and may
 * retry.
 */
#include "game/UI/Tutorials/TutorialDialArrow.h"

#include "engine/core/Runtime.h"

namespace DragRacing::UI::Tutorials {

DialArrowDecorator* TutorialDialArrow(const Engine::Ref<DialArrowDecorator>& set)
{
    if (auto* arrow = set.Get()) return arrow;
    return Engine::Runtime::Current().FindObjectOfType<DialArrowDecorator>();
}

} // namespace DragRacing::UI::Tutorials
