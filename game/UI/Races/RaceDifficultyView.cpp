#include "game/UI/Races/RaceDifficultyView.h"

namespace DragRacing::UI {

void RaceDifficultyView::SetDifficulty(int difficulty)
{
    for (std::size_t i = 0; i < _difficulties.size(); ++i)
        if (auto* object = _difficulties[i].Get()) object->SetActive(static_cast<int>(i) == difficulty);
}

} // namespace DragRacing::UI
