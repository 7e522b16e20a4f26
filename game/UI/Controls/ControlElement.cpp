/*
 * Copies the control id along when an object is cloned, so the clone reports the same id.
 */
#include "game/UI/Controls/ControlElement.h"

#include "engine/core/GameObject.h"

namespace DragRacing::UI {

Engine::Component* ControlElement::CloneTo(Engine::GameObject& clone) const
{
    auto* copy = clone.AddComponent<ControlElement>();
    copy->controlId = controlId;
    return copy;
}

} // namespace DragRacing::UI
