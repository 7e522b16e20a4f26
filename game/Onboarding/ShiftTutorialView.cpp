/*
 * Hands out a reference to one flag in the current runtime's global storage, so callers can set it
 * as well as read it.
 */
#include "game/Onboarding/ShiftTutorialView.h"

#include "engine/core/Runtime.h"

namespace DragRacing {

namespace {
struct ShiftTutorialFlags {
    bool shiftHandShown = false;
};
} // namespace

bool& ShiftTutorialView::shiftHandShown() { return Engine::Runtime::Current().Global<ShiftTutorialFlags>().shiftHandShown; }

} // namespace DragRacing
