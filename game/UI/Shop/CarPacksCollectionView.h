#pragma once

#include "engine/core/Ref.h"
#include "framework/Architecture/MVP/View.h"
#include "game/UI/Shop/CarPackListPresenter.h"
#include "game/UI/Shop/ICarPacksCollectionView.h"

namespace DragRacing::UI::Shop {

// The collection window's look: one pack card per pack of the collection.
class CarPacksCollectionView : public Korrin::Architecture::MVP::View, public ICarPacksCollectionView {
public:
    void SetPacks(std::shared_ptr<Korrin::UI::ListDataModel<std::shared_ptr<Cars::CarPackData>>> packs) override;

    // Set by the scene builder; may be empty.
    Engine::Ref<CarPackListPresenter> _carPacksList;
};

} // namespace DragRacing::UI::Shop
