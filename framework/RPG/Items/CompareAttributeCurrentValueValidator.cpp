/*
 * Decides whether a collector may take an item by comparing the current values of two of its own
 * attributes. A missing instigator or attributes component refuses the pick-up.
 */
#include "framework/RPG/Items/CompareAttributeCurrentValueValidator.h"

#include "framework/Core/Actor.h"
#include "framework/RPG/RPGAttributesComponent.h"

namespace Korrin::RPG::Items {

bool CompareAttributeCurrentValueValidator::CanPickUp(Item* /*item*/, Core::Actor* instigator) const
{
    auto* attributes = instigator ? instigator->GetComponentFromLocator<RPGAttributesComponent>() : nullptr;
    if (!attributes) return false;
    auto value = [&](const std::shared_ptr<RPGAttributeEntity>& attribute) {
        // The zero fallback takes part in the comparison: with A missing and B at 5, LessThan
        // accepts and GreaterThan refuses.
        return attribute && attributes->GetAttributeForEntity(attribute.get()) ? attributes->GetCurrentValue(attribute.get()) : 0.0f;
    };
    const float a = value(_attributeA), b = value(_attributeB);
    switch (_operation) {
    case Operation::LessThan: return a < b;
    // Exact float comparison, so values that differ by a rounding step are not equal.
    case Operation::Equals: return a == b;
    case Operation::GreaterThan: return a > b;
    }
    return false;
}

} // namespace Korrin::RPG::Items
