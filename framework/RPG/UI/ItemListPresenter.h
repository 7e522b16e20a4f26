/*
 * Fixes the generic list presenter to shared item pointers and names the matching data model type.
 */
#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "framework/RPG/Item.h"
#include "framework/UI/ListPresenter.h"

namespace Korrin::RPG::UI {

using ItemListDataModel = Korrin::UI::ListDataModel<std::shared_ptr<Items::Item>>;

// A list of item stacks (rewards, a race's prizes).
class ItemListPresenter : public Korrin::UI::ListPresenter<std::shared_ptr<Items::Item>> {
protected:
    // The clone needs a component of this exact type, so one is added here and the base helper
    // fills in the list state.
    Engine::Component* CloneTo(Engine::GameObject& clone) const override
    {
        auto* copy = clone.AddComponent<ItemListPresenter>();
        CopyListPresenterTo(*copy);
        return copy;
    }
};

} // namespace Korrin::RPG::UI
