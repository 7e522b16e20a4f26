/*
 * Tracks the pointers on the button and holds one input action while that list is not empty. The
 * first pointer looks up and presses the action; ReleaseAll lets it go on the last lift, on
 * disable or on losing interactability.
 */
#include "engine/ui/InputActionButton.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/input/InputActions.h"

namespace Engine {

void InputActionButton::OnPointerDown(PointerEventData& e)
{
    Selectable::OnPointerDown(e);
    if (!IsInteractable() || std::find(_pointers.begin(), _pointers.end(), e.PointerId) != _pointers.end()) return;
    _pointers.push_back(e.PointerId);
    // Further pointers only join the list, so the action gets one press.
    if (_pressed) return;
    _pressed = Action ? Action : InputActions::Current().Find(ActionName);
    if (_pressed) _pressed->Press(this);
}

void InputActionButton::OnPointerUp(PointerEventData& e)
{
    Selectable::OnPointerUp(e);
    auto it = std::find(_pointers.begin(), _pointers.end(), e.PointerId);
    if (it == _pointers.end()) return;
    _pointers.erase(it);
    if (_pointers.empty()) ReleaseAll();
}

void InputActionButton::OnDisable()
{
    Selectable::OnDisable();
    ReleaseAll();
}

void InputActionButton::OnUpdate()
{
    Selectable::OnUpdate();
    if (!_pointers.empty() && !IsInteractable()) ReleaseAll();
}

void InputActionButton::ReleaseAll()
{
    _pointers.clear();
    // Moving the pointer out empties _pressed before Release runs, so a nested or repeated call
    // does not release twice.
    if (auto pressed = std::move(_pressed)) pressed->Release(this);
}

Component* InputActionButton::CloneTo(GameObject& clone) const
{
    auto* copy = clone.AddComponent<InputActionButton>();
    CopySelectableTo(*copy);
    copy->ActionName = ActionName;
    copy->Action = Action;
    return copy;
}

} // namespace Engine
