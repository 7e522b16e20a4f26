/*
 * Takes the packs as a shared list model, so the caller and the view can work on the same list.
 */
#pragma once

#include <memory>

#include "framework/Architecture/MVP/IView.h"
#include "framework/UI/ListDataModel.h"
#include "game/Cars/CarPackData.h"

namespace DragRacing::UI::Shop {

class ICarPacksCollectionView : public virtual Korrin::Architecture::MVP::IView {
public:
    virtual void SetPacks(std::shared_ptr<Korrin::UI::ListDataModel<std::shared_ptr<Cars::CarPackData>>> packs) = 0;
};

} // namespace DragRacing::UI::Shop
