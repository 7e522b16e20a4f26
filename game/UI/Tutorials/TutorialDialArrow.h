#pragma once

#include "engine/core/Ref.h"
#include "game/Torvik/DialArrowDecorator.h"

namespace DragRacing::UI::Tutorials {

// The tutorials' arrow on the tachometer: the one set, else the first active one of the scene
// (the control skin builds it with its tachometer, after the tutorials are set up).
DialArrowDecorator* TutorialDialArrow(const Engine::Ref<DialArrowDecorator>& set);

} // namespace DragRacing::UI::Tutorials
