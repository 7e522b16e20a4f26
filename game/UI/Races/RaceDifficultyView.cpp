/*
 * Shows the one object whose index equals the difficulty and hides the rest; a value outside the
 * list hides them all.
 */
#include "game/UI/Races/RaceDifficultyView.h"

namespace DragRacing::UI {

void RaceDifficultyView::SetDifficulty(int difficulty)
{
    for (std::size_t i = 0; i < _difficulties.size(); ++i)
        if (auto* object = _difficulties[i].Get()) object->SetActive(static_cast<int>(i) == difficulty);
}

Engine::Component* RaceDifficultyView::CloneTo(Engine::GameObject& clone) const
{
    auto* copy = clone.AddComponent<RaceDifficultyView>();
    CopyViewTo(*copy);
    copy->_difficulties = _difficulties;
    return copy;
}

void RaceDifficultyView::RemapAfterClone(const Engine::CloneMap& map)
{
    View::RemapAfterClone(map);
    // CloneTo copied the template's references, so each is turned to the clone's own object here.
    for (auto& object : _difficulties) object = map.Map(object);
}

} // namespace DragRacing::UI
