/*
 * Shows a level by switching scene objects on and off: each setter runs the LevelView one, then
 * passes the base's level field to ShowFirst.
 */
#include "framework/RPG/UI/StarsLevelView.h"

#include "engine/core/CloneMap.h"

namespace Korrin::RPG::UI {

void StarsLevelView::SetCurrentLevel(std::int32_t level)
{
    LevelView::SetCurrentLevel(level);
    ShowFirst(_stars, _currentLevel);
}

void StarsLevelView::SetMaxLevel(std::int32_t level)
{
    LevelView::SetMaxLevel(level);
    ShowFirst(_slots, _maxLevel);
}

// With five objects and a count of 3, indices 0 to 2 go active and 3 and 4 inactive; the signed
// comparison makes a negative count hide them all.
void StarsLevelView::ShowFirst(const std::vector<Engine::Ref<Engine::GameObject>>& objects, std::int32_t count)
{
    for (size_t i = 0; i < objects.size(); ++i)
        if (Engine::GameObject* object = objects[i].Get()) object->SetActive(static_cast<std::int64_t>(i) < count);
}

Engine::Component* StarsLevelView::CloneTo(Engine::GameObject& clone) const
{
    auto* copy = clone.AddComponent<StarsLevelView>();
    CopyLevelViewTo(*copy);
    // Copied as they are; RemapAfterClone then replaces each through the map.
    copy->_slots = _slots;
    copy->_stars = _stars;
    return copy;
}

void StarsLevelView::RemapAfterClone(const Engine::CloneMap& map)
{
    LevelView::RemapAfterClone(map);
    for (auto& slot : _slots) slot = map.Map(slot);
    for (auto& star : _stars) star = map.Map(star);
}

} // namespace Korrin::RPG::UI
