#pragma once

#include <memory>

#include "framework/Architecture/MVP/PresenterOf.h"
#include "framework/RPG/ItemEntity.h"
#include "framework/RPG/ItemTagEntity.h"
#include "framework/RPG/UI/IItemTagEntityView.h"

namespace Korrin::RPG::UI {

// Shows its view exactly when the definition on screen carries its tag.
class ItemTagEntityPresenter : public Architecture::MVP::PresenterOf<IItemTagEntityView> {
public:
    void SetItemEntity(const std::shared_ptr<Items::ItemEntity>& itemEntity);

    // Set by the scene builder.
    std::shared_ptr<Items::ItemTagEntity> _itemTag;

protected:
    Engine::Component* CloneTo(Engine::GameObject& clone) const override;
};

} // namespace Korrin::RPG::UI
