#pragma once

#include <memory>
#include <optional>

#include "engine/core/Ref.h"
#include "engine/core/ScopedSubscription.h"
#include "framework/Architecture/MVP/PresenterOf.h"
#include "framework/RPG/AccountActor.h"
#include "framework/RPG/IItemFactory.h"
#include "framework/RPG/InventoryComponent.h"
#include "framework/RPG/PriceData.h"
#include "game/UI/Shop/IPriceView.h"

namespace DragRacing::UI::Shop {

// A price on a card: the item's icon and amount, painted as missing while the wallet holds less.
class PricePresenter : public Korrin::Architecture::MVP::PresenterOf<IPriceView> {
public:
    void SetData(const Korrin::RPG::Items::PriceData& price);
    const std::optional<Korrin::RPG::Items::PriceData>& Price() const { return _priceData; }

protected:
    void Initialize() override;
    void Deinitialize() override;
    Engine::Component* CloneTo(Engine::GameObject& clone) const override;

private:
    bool IsMissing() const;

    std::shared_ptr<Korrin::RPG::Items::IItemFactory> _itemFactory;
    Engine::Ref<Korrin::RPG::AccountActor> _accountActor;
    Engine::Ref<Korrin::RPG::Items::InventoryComponent> _inventoryComponent;
    std::optional<Korrin::RPG::Items::PriceData> _priceData;
    Engine::ScopedSubscription _amountChanged;
    std::shared_ptr<int> _generation = std::make_shared<int>(0); // a newer price outdates a display item still being made
};

} // namespace DragRacing::UI::Shop
