/*
 * Applies an effect to whoever collects the item, through the effects component found on the
 * instigator; without that component or an item it does nothing. LevelFor settles the level first,
 * and the item's own level wins when both flags are set.
 */
#include "framework/RPG/Items/RPGEffectPickUpHandler.h"

#include "engine/core/Mathf.h"
#include "framework/RPG/ItemWorldObjectPawn.h"
#include "framework/RPG/RPGEffectSpecs.h"
#include "framework/RPG/RPGEffectsComponent.h"

namespace Korrin::RPG::Items {

std::int32_t RPGEffectPickUpHandler::LevelFor(const Item& item) const
{
    if (ApplyItemLevel) return item.Level();
    if (ApplyAmountAsLevel) {
        // Truncated towards zero; an amount beyond the int range saturates.
        const float amount = item.Amount();
        // NaN is the one value that differs from itself, and converting it to an integer would be
        // undefined.
        if (!(amount == amount)) return 0;
        // As a float this literal rounds to 2147483648, so anything below it fits the cast.
        if (amount >= 2147483647.0f) return 2147483647;
        if (amount <= -2147483648.0f) return -2147483647 - 1;
        return static_cast<std::int32_t>(amount);
    }
    return Level;
}

void RPGEffectPickUpHandler::HandlePickUp(const std::shared_ptr<Item>& item, Core::Actor* instigator)
{
    auto* effects = instigator ? instigator->GetComponentFromLocator<RPGEffectsComponent>() : nullptr;
    if (!effects || !item) return;
    auto specs = std::make_shared<RPGEffectSpecs>(EffectEntity, LevelFor(*item), instigator, instigator, item->WorldObject());
    effects->TryApplyEffect(specs);
}

} // namespace Korrin::RPG::Items
