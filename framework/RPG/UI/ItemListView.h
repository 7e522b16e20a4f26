/*
 * Fixes the generic list view to shared item pointers and adds the cloning step that creates a
 * component of this type.
 */
#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "framework/RPG/Item.h"
#include "framework/UI/ListView.h"

namespace Korrin::RPG::UI {

class ItemListView : public Korrin::UI::ListView<std::shared_ptr<Items::Item>> {
protected:
    Engine::Component* CloneTo(Engine::GameObject& clone) const override
    {
        auto* copy = clone.AddComponent<ItemListView>();
        CopyListViewTo(*copy);
        return copy;
    }
};

} // namespace Korrin::RPG::UI
