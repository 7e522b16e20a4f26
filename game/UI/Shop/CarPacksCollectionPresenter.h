#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/ScopedSubscription.h"
#include "framework/UI/ListDataModel.h"
#include "framework/UI/WindowManager.h"
#include "framework/UI/WindowPresenter.h"
#include "game/Cars/CarPackCollection.h"
#include "game/UI/Shop/ICarPacksCollectionView.h"

namespace DragRacing::UI::Shop {

// Every pack of a collection as cards; a tapped card opens the pack's detail window and the
// list keeps no selection.
class CarPacksCollectionPresenter : public Korrin::UI::WindowPresenter<ICarPacksCollectionView> {
public:
    using PackPtr = std::shared_ptr<Cars::CarPackData>;
    using PackModel = Korrin::UI::ListDataModel<PackPtr>;

    const std::shared_ptr<PackModel>& PacksListDataModel() const { return _packsListDataModel; }

    // Set by the scene builder; none lists nothing.
    std::shared_ptr<Cars::CarPackCollection> _collection;

protected:
    void Initialize() override;
    void Deinitialize() override;

private:
    void PacksListDataModel_OnItemSelectedStateChanged(std::int32_t index, const PackPtr& pack, bool selected);

    std::shared_ptr<PackModel> _packsListDataModel;
    Engine::Ref<Korrin::UI::WindowManager> _windowManager;
    Engine::ScopedSubscription _selection;
};

} // namespace DragRacing::UI::Shop
