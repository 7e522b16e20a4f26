/*
 * Each state change sets all five marker objects, switching one on only for its own state, so None
 * leaves them all off. The count text is written separately and keeps its value while its parent
 * is hidden. Cloning takes two steps: CloneTo copies the references as they are, and
 * RemapAfterClone then passes each through the clone map.
 */
#include "framework/UI/BadgeView.h"

#include <algorithm>
#include <string>

namespace Korrin::UI {

namespace {

void SetShown(const Engine::Ref<Engine::GameObject>& object, bool active)
{
    if (auto* o = object.Get()) o->SetActive(active);
}

} // namespace

void BadgeView::SetBadgeState(BadgeState state)
{
    SetShown(_countParent, state == BadgeState::Count);
    SetShown(_exclamationMarkParent, state == BadgeState::ExcalationMark);
    SetShown(_newParent, state == BadgeState::New);
    SetShown(_upgradeParent, state == BadgeState::Upgrade);
    SetShown(_craftParent, state == BadgeState::Create);
}

void BadgeView::SetCount(std::int32_t count)
{
    // Only the upper end is capped: 150 shows as 99, while a negative count is shown unchanged.
    if (auto* label = _count.Get()) label->Text = std::to_string(std::min(count, MaxShownCount));
}

Engine::Component* BadgeView::CloneTo(Engine::GameObject& clone) const
{
    auto* copy = clone.AddComponent<BadgeView>();
    CopyViewTo(*copy);
    copy->_count = _count;
    copy->_countParent = _countParent;
    copy->_exclamationMarkParent = _exclamationMarkParent;
    copy->_newParent = _newParent;
    copy->_upgradeParent = _upgradeParent;
    copy->_craftParent = _craftParent;
    return copy;
}

void BadgeView::RemapAfterClone(const Engine::CloneMap& map)
{
    // Until mapped, the copied references still name the source's objects, so the clone would
    // drive the source's badge.
    View::RemapAfterClone(map);
    _count = map.Map(_count);
    _countParent = map.Map(_countParent);
    _exclamationMarkParent = map.Map(_exclamationMarkParent);
    _newParent = map.Map(_newParent);
    _upgradeParent = map.Map(_upgradeParent);
    _craftParent = map.Map(_craftParent);
}

} // namespace Korrin::UI
