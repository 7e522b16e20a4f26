/*
 * Lists a collection's packs through a selectable model and treats a selection as a tap.
 * Initialize builds the model, subscribes to it and then gives it to the view.
 */
#include "game/UI/Shop/CarPacksCollectionPresenter.h"

#include <vector>

#include "game/UI/Shop/CarPackDetailPresenter.h"

namespace DragRacing::UI::Shop {

void CarPacksCollectionPresenter::Initialize()
{
    WindowPresenter::Initialize();
    _windowManager = Korrin::UI::WindowManager::Existing();
    // Without a collection the model is still made, empty, so the subscription below has something
    // to attach to.
    _packsListDataModel = std::make_shared<PackModel>(_collection ? _collection->Packs : std::vector<PackPtr>{}, std::vector<PackPtr>{});
    _selection = _packsListDataModel->OnItemSelectedStateChanged.SubscribeScoped(
        [this](std::int32_t index, const PackPtr& pack, bool selected) { PacksListDataModel_OnItemSelectedStateChanged(index, pack, selected); });
    if (auto* view = View()) view->SetPacks(_packsListDataModel);
}

void CarPacksCollectionPresenter::Deinitialize()
{
    _selection.Reset();
    WindowPresenter::Deinitialize();
}

void CarPacksCollectionPresenter::PacksListDataModel_OnItemSelectedStateChanged(std::int32_t index, const PackPtr& pack, bool selected)
{
    // Deselections stop here, so the SetSelectedState call at the end cannot open the window
    // again.
    if (!selected) return;
    const PackPtr shown = pack; // the model's entry changes under the deselection below
    if (auto* manager = _windowManager.Get())
        if (auto* detail = manager->Open<CarPackDetailPresenter>(true)) detail->SetPack(shown);
    // Cleared so that tapping the same card again counts as a new selection.
    if (_packsListDataModel) _packsListDataModel->SetSelectedState(index, false);
}

} // namespace DragRacing::UI::Shop
