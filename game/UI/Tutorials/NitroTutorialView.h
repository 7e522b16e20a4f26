#pragma once

#include "framework/Architecture/MVP/View.h"
#include "game/UI/Tutorials/INitroTutorialView.h"

namespace DragRacing::UI::Tutorials {

// "Fire the nitro": the view's own object is the hint.
class NitroTutorialView final : public Korrin::Architecture::MVP::View, public INitroTutorialView {};

} // namespace DragRacing::UI::Tutorials
