/*
 * Passes the pack model on to the list, or drops it when no list is set.
 */
#include "game/UI/Shop/CarPacksCollectionView.h"

namespace DragRacing::UI::Shop {

void CarPacksCollectionView::SetPacks(std::shared_ptr<Korrin::UI::ListDataModel<std::shared_ptr<Cars::CarPackData>>> packs)
{
    if (auto* list = _carPacksList.Get()) list->SetItems(std::move(packs));
}

} // namespace DragRacing::UI::Shop
