#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/ScopedSubscription.h"
#include "framework/Architecture/MVP/PresenterOf.h"
#include "framework/RPG/Item.h"
#include "framework/RPG/UI/IItemView.h"
#include "framework/RPG/UI/ItemEffectsPresenter.h"
#include "framework/RPG/UI/ItemLevelPresenter.h"

namespace Korrin::RPG::UI {

// One item stack on screen (prices, rewards, inventories): its definition, rarity and amount,
// following the amount while it is shown; the nested level and effects presenters get the same item.
class ItemPresenter : public Architecture::MVP::PresenterOf<Items::IItemView> {
public:
    // With none only the amount goes to 0; what was shown before stays.
    void SetItem(std::shared_ptr<Items::Item> item);
    const std::shared_ptr<Items::Item>& Item() const { return _item; }

    // Set by the scene builder; each may be empty.
    Engine::Ref<ItemLevelPresenter> _itemLevelPresenter;
    Engine::Ref<ItemEffectsPresenter> _itemEffectsPresenter;

protected:
    void Deinitialize() override;
    Engine::Component* CloneTo(Engine::GameObject& clone) const override;
    void RemapAfterClone(const Engine::CloneMap& map) override;

private:
    std::shared_ptr<Items::Item> _item;
    Engine::ScopedSubscription _amountChanged;
};

} // namespace Korrin::RPG::UI
