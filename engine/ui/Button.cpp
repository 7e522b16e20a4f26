/*
 * Sends pointer clicks and submits through Press, so a single check guards OnClick.
 */
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"

namespace Engine {

void Button::Press()
{
    if (IsActiveAndEnabled() && IsInteractable()) OnClick.Raise();
}

void Button::OnPointerClick(PointerEventData&) { Press(); }

void Button::OnSubmit() { Press(); }

Component* Button::CloneTo(GameObject& clone) const
{
    auto* copy = clone.AddComponent<Button>();
    // Only the Selectable state is copied; listeners of OnClick are not.
    CopySelectableTo(*copy);
    return copy;
}

} // namespace Engine
