#pragma once

#include <memory>

#include "framework/RPG/RPGAttributeChangeData.h"
#include "framework/RPG/RPGAttributeEntity.h"

namespace Korrin::RPG {

// An actor's attribute. The current value follows the base value only when the owning
// component recalculates it.
class RPGAttribute final {
public:
    RPGAttribute(std::shared_ptr<RPGAttributeEntity> attributeEntity, float baseValue = 0, bool replicated = true);
    RPGAttribute(const RPGAttribute&) = delete;
    RPGAttribute& operator=(const RPGAttribute&) = delete;

    const std::shared_ptr<RPGAttributeEntity>& AttributeEntity() const { return _attributeEntity; }
    float BaseValue() const { return _baseValue; }
    float CurrentValue() const { return _currentValue; }
    bool IsDirty() const { return _isDirty; }

    // Both raise their event even when the value is unchanged.
    void SetBaseValue(float value);
    void SetCurrentValue(float value);
    void SetDirty(bool dirty) { _isDirty = dirty; }
    // Zeroes both values without events.
    void Reset();

    RPGAttributeChangeDataEvent OnBaseValueChanged;
    RPGAttributeChangeDataEvent OnCurrentValueChanged;
    bool Replicated = true; // carried from the set; nothing reads it

private:
    std::shared_ptr<RPGAttributeEntity> _attributeEntity;
    float _baseValue = 0;
    float _currentValue = 0;
    bool _isDirty = false;
};

} // namespace Korrin::RPG
