/*
 * Hands a pack's parts to the layout view on the same card block.
 */
#include "game/UI/Shop/CarPackLayoutPresenter.h"

namespace DragRacing::UI::Shop {

void CarPackLayoutPresenter::SetParts(const std::vector<std::shared_ptr<Cars::CarDesignPartData>>& parts)
{
    // Parts can arrive before the view has been looked up, so the lookup is tried here first.
    if (!View()) GetView();
    if (auto* view = View()) view->SetParts(parts);
}

Engine::Component* CarPackLayoutPresenter::CloneTo(Engine::GameObject& clone) const
{
    auto* copy = clone.AddComponent<CarPackLayoutPresenter>();
    CopyPresenterTo(*copy);
    return copy;
}

} // namespace DragRacing::UI::Shop
