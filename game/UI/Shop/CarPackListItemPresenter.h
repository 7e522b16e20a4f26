#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "framework/UI/ListItemPresenterOf.h"
#include "game/Cars/CarPackData.h"
#include "game/UI/Shop/CarPackPresenter.h"

namespace DragRacing::UI::Shop {

// A row of a pack list: binds its pack to the card on it.
class CarPackListItemPresenter : public Korrin::UI::ListItemPresenterOf<std::shared_ptr<Cars::CarPackData>> {
public:
    // Set by the scene builder.
    Engine::Ref<CarPackPresenter> _packPresenter;

protected:
    void ApplyDataModel(Korrin::UI::ListItemDataModel<std::shared_ptr<Cars::CarPackData>>* dataModel) override;
    Engine::Component* CloneTo(Engine::GameObject& clone) const override;
    void RemapAfterClone(const Engine::CloneMap& map) override;
};

} // namespace DragRacing::UI::Shop
