/*
 * Clones the view as its own type; CopyViewTo is enough, since the class adds no fields.
 */
#include "game/UI/CarParamsView.h"

#include "engine/core/GameObject.h"

namespace DragRacing::UI {

Engine::Component* CarParamsView::CloneTo(Engine::GameObject& clone) const
{
    auto* copy = clone.AddComponent<CarParamsView>();
    CopyViewTo(*copy);
    return copy;
}

} // namespace DragRacing::UI
