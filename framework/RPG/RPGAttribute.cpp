/*
 * Keeps an attribute's base and current value apart and raises the matching event on each set.
 */
#include "framework/RPG/RPGAttribute.h"

namespace Korrin::RPG {

RPGAttribute::RPGAttribute(std::shared_ptr<RPGAttributeEntity> attributeEntity, float baseValue, bool replicated)
    : Replicated(replicated), _attributeEntity(std::move(attributeEntity)), _baseValue(baseValue), _currentValue(baseValue)
{
}

void RPGAttribute::SetBaseValue(float value)
{
    const float old = _baseValue;
    _baseValue = value;
    // Set before the event, so listeners find the attribute dirty, with the new base value and
    // still the old current value.
    _isDirty = true;
    OnBaseValueChanged.Raise(RPGAttributeChangeData{this, old});
}

void RPGAttribute::SetCurrentValue(float value)
{
    const float old = _currentValue;
    _currentValue = value;
    OnCurrentValueChanged.Raise(RPGAttributeChangeData{this, old});
}

void RPGAttribute::Reset()
{
    _baseValue = 0;
    _currentValue = 0;
}

} // namespace Korrin::RPG
