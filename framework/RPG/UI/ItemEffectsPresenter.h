#pragma once

#include <memory>

#include "engine/core/ScopedSubscription.h"
#include "framework/RPG/Item.h"
#include "framework/RPG/UI/IItemEffectsView.h"
#include "framework/RPG/UI/RPGEffectModifiersPresenterOf.h"

namespace Korrin::RPG::UI {

// What an equippable item's implicit effects do at the item's level, recomputed when it levels.
class ItemEffectsPresenter : public RPGEffectModifiersPresenterOf<IItemEffectsView> {
public:
    void SetItem(std::shared_ptr<Items::Item> item);

protected:
    using RPGEffectModifiersPresenterOf::ActualizeModifiers;
    // No item, definition or equipment metadata gives no rows.
    virtual void ActualizeModifiers();
    void Deinitialize() override;
    Engine::Component* CloneTo(Engine::GameObject& clone) const override;

private:
    std::shared_ptr<Items::Item> _item;
    Engine::ScopedSubscription _levelChanged;
};

} // namespace Korrin::RPG::UI
