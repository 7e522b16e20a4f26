/*
 * Decides for each touch whether the overlay catches it or lets it fall through to the control
 * below. The allowed targets and one common padding are set apart from the on/off switch, so the
 * list can change without turning the filter on.
 */
#include "game/UI/Onboarding/TutorialRaycastGate.h"

#include <algorithm>

namespace DragRacing::UI {

void TutorialRaycastGate::AllowOnly(Engine::RectTransform* target, float paddingPx)
{
    _allowed.clear();
    if (target) _allowed.emplace_back(target);
    _paddingPx = paddingPx;
}

void TutorialRaycastGate::AllowOnly(const std::vector<Engine::RectTransform*>& targets, float paddingPx)
{
    _allowed.clear();
    for (auto* target : targets)
        if (target) _allowed.emplace_back(target);
    // One padding serves the whole list, including targets added later by AllowAlso.
    _paddingPx = paddingPx;
}

void TutorialRaycastGate::AllowAlso(Engine::RectTransform* target)
{
    if (!target) return;
    // A target already in the list is not added again, so repeated calls do not raise
    // AllowedCount.
    if (std::any_of(_allowed.begin(), _allowed.end(), [target](const auto& ref) { return ref.Get() == target; })) return;
    _allowed.emplace_back(target);
}

void TutorialRaycastGate::ClearAllowed()
{
    _allowed.clear();
    _paddingPx = 0;
}

// Leaves the targets and padding untouched.
void TutorialRaycastGate::EnableGate(bool enabled) { _gateEnabled = enabled; }

bool TutorialRaycastGate::IsRaycastLocationValid(Engine::Vector2 screenPoint, const Engine::Camera*) const
{
    if (!_gateEnabled) return false; // every touch passes
    for (const auto& ref : _allowed)
        if (const auto* target = ref.Get(); target && Contains(*target, screenPoint)) return false;
    return true; // also with no target at all: every touch is blocked
}

bool TutorialRaycastGate::Contains(const Engine::RectTransform& target, Engine::Vector2 screenPoint) const
{
    // Without padding the world rectangle can be tested directly against the screen point.
    if (_paddingPx <= 0) return target.WorldRect().Contains(screenPoint);
    // In the target's own units, the padding around its rectangle counts too.
    const Engine::Vector2 local = target.InverseTransformPoint(screenPoint);
    const Engine::Rect rect = target.GetRect();
    // The lower edges count as inside and the upper ones do not: with x from -100 to 100 and
    // padding 12, -112 is a hit and 112 is a miss.
    return local.x >= rect.xMin() - _paddingPx && local.x < rect.xMax() + _paddingPx && local.y >= rect.yMin() - _paddingPx &&
           local.y < rect.yMax() + _paddingPx;
}

} // namespace DragRacing::UI
