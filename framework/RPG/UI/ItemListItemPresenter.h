#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "framework/RPG/Item.h"
#include "framework/RPG/UI/ItemPresenter.h"
#include "framework/UI/ListItemPresenterOf.h"

namespace Korrin::RPG::UI {

// An item list row: hands its item to the nested item presenter.
class ItemListItemPresenter : public Korrin::UI::ListItemPresenterOf<std::shared_ptr<Items::Item>> {
public:
    // Set by the scene builder; may be empty.
    Engine::Ref<ItemPresenter> _itemPresenter;

protected:
    void ApplyDataModel(Korrin::UI::ListItemDataModel<std::shared_ptr<Items::Item>>* dataModel) override;
    Engine::Component* CloneTo(Engine::GameObject& clone) const override;
    void RemapAfterClone(const Engine::CloneMap& map) override;
};

} // namespace Korrin::RPG::UI
