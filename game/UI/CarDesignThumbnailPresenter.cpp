/*
 * Passes a design's slot number to the tile's view, counted from one.
 */
#include "game/UI/CarDesignThumbnailPresenter.h"

#include "engine/core/GameObject.h"

namespace DragRacing::UI {

void CarDesignThumbnailPresenter::SetData(const std::shared_ptr<Cars::CarDesign>& design)
{
    // Looks the view up on first use, so SetData can come before it has been fetched.
    if (!View()) GetView();
    // Slot 0 shows as 1; a null design leaves the shown number alone.
    if (ICarDesignThumbnailView* view = View(); view && design) view->SetSlotNumber(design->DesignSlot + 1);
}

Engine::Component* CarDesignThumbnailPresenter::CloneTo(Engine::GameObject& clone) const
{
    auto* copy = clone.AddComponent<CarDesignThumbnailPresenter>();
    CopyPresenterTo(*copy);
    return copy;
}

} // namespace DragRacing::UI
