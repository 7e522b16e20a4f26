#pragma once

#include <memory>

#include "engine/core/Object.h"
#include "engine/core/ScopedSubscription.h"
#include "framework/Architecture/MVP/PresenterOf.h"
#include "framework/RPG/IItemContainer.h"
#include "framework/RPG/ItemEntity.h"
#include "framework/RPG/UI/IContainerItemView.h"

namespace Korrin::RPG::UI {

// The stack of one definition held in a container (a wallet's coins), refreshed whenever the
// container's amount of that definition changes.
class ContainerItemPresenter : public Architecture::MVP::PresenterOf<IContainerItemView> {
public:
    void SetItemEntity(std::shared_ptr<Items::ItemEntity> itemEntity);
    void SetContainer(Items::IItemContainer* container);
    // The configured definition.
    const std::shared_ptr<Items::ItemEntity>& Item() const { return _itemEntity; }
    // None once the container's object is gone.
    Items::IItemContainer* Container() const;

    // Set by the scene builder.
    std::shared_ptr<Items::ItemEntity> _itemEntity;

protected:
    void Deinitialize() override;
    void CopyContainerPresenterTo(ContainerItemPresenter& copy) const
    {
        CopyPresenterTo(copy);
        copy._itemEntity = _itemEntity;
    }
    Engine::Component* CloneTo(Engine::GameObject& clone) const override;

private:
    void Refresh();

    Items::IItemContainer* _cointainer = nullptr;
    std::shared_ptr<Engine::ObjectHandle> _cointainerHandle; // set when the container is an engine object
    Engine::ScopedSubscription _amountChanged;
};

} // namespace Korrin::RPG::UI
