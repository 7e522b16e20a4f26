#pragma once

#include "framework/Architecture/MVP/IView.h"

namespace DragRacing::UI {

// The difficulty badge: 0 when the player's car is far stronger than the opponent, 3 when the
// opponent is stronger.
class IRaceDifficultyView : public virtual Korrin::Architecture::MVP::IView {
public:
    virtual void SetDifficulty(int difficulty) = 0;
};

} // namespace DragRacing::UI
