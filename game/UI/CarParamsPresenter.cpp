/*
 * Clones the presenter as its own type; CopyPresenterTo carries everything, since the class adds
 * no fields.
 */
#include "game/UI/CarParamsPresenter.h"

#include "engine/core/GameObject.h"

namespace DragRacing::UI {

Engine::Component* CarParamsPresenter::CloneTo(Engine::GameObject& clone) const
{
    auto* copy = clone.AddComponent<CarParamsPresenter>();
    CopyPresenterTo(*copy);
    return copy;
}

} // namespace DragRacing::UI
