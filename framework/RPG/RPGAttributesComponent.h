#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "framework/Core/Actor.h"
#include "framework/Core/BaseActorComponent.h"
#include "framework/RPG/Aggregator.h"
#include "framework/RPG/RPGAttribute.h"
#include "framework/RPG/RPGAttributeChangeData.h"
#include "framework/RPG/RPGAttributeEffectExecutionData.h"
#include "framework/RPG/RPGAttributeSetEntity.h"

namespace Korrin::RPG {

class RPGEffectSpecs;

// The attributes of an actor, one attribute and one aggregator per entry of its sets. On the
// account they are counters: raise the base value, recalculate, read the current value.
class RPGAttributesComponent : public Core::BaseActorComponent {
public:
    const std::vector<std::unique_ptr<RPGAttribute>>& Attributes() const { return _attributes; }

    RPGAttribute* GetAttributeByEntityID(std::int32_t id) const;
    RPGAttribute* GetAttributeForEntity(const RPGAttributeEntity* entity) const;

    float GetCurrentValue(std::int32_t id) const;
    float GetCurrentValue(const RPGAttributeEntity* entity) const;
    float GetBaseValue(std::int32_t id) const;
    float GetBaseValue(const RPGAttributeEntity* entity) const;
    float GetBonusValue(std::int32_t id) const;
    float GetBonusValue(const RPGAttributeEntity* entity) const;

    bool TryGetAggregator(const RPGAttributeEntity* entity, Aggregator*& aggregator) const;

    // Outside an effect execution; nothing for an attribute the component lacks.
    void RecalculateAttribute(std::int32_t id, const RPGEffectSpecs* effectSpecs = nullptr);
    void RecalculateAttribute(RPGAttribute* attribute, const RPGEffectSpecs* effectSpecs = nullptr);
    // Every attribute the effect's modifiers name, in their order (a repeated one twice).
    void RecalculateAttributes(bool rpgEffectExecute, const RPGEffectSpecs* effectSpecs);

    RPGAttributeChangeDataEvent OnAttributeBaseValueChanged;
    RPGAttributeChangeDataEvent OnAttributeCurrentValueChanged;
    RPGAttributeEffectExecutionDataEvent OnPostGameplayEffectExecute;

    // Set on the actor template.
    std::shared_ptr<RPGAttributeSetEntity> _attributeSet;
    std::unique_ptr<std::vector<std::shared_ptr<RPGAttributeSetEntity>>> _attributeSets;

    void Initialize() override;
    void Deinitialize() override;

    virtual void PreAttributeBaseValueChange(RPGAttribute* attribute, float oldValue, float& newValue);
    virtual void PreAttributeCurrentValueChange(RPGAttribute* attribute, float oldValue, float& newValue);
    virtual void PostAttributeBaseValueChange(RPGAttribute* attribute, float oldValue, float newValue);
    virtual void PostAttributeCurrentValueChange(RPGAttribute* attribute, float oldValue, float newValue);
    // A false answer vetoes the base-value change of an effect execution.
    virtual bool PreGameplayEffectExecute(RPGAttribute* attribute, float value, const RPGEffectSpecs* specs);
    virtual void PostGameplayEffectExecute(RPGAttribute* attribute, float value, const RPGEffectSpecs* specs);
    virtual float ClampAttribute(RPGAttribute* attribute, float value);

protected:
    // The one recalculation every public form runs.
    void RecalculateAttribute(RPGAttribute* attribute, bool rpgEffectExecute, const RPGEffectSpecs* effectSpecs);

private:
    void ForwardBaseValueChanged(const RPGAttributeChangeData& data) { OnAttributeBaseValueChanged.Raise(data); }
    void ForwardCurrentValueChanged(const RPGAttributeChangeData& data) { OnAttributeCurrentValueChanged.Raise(data); }
    std::string LogPrefix() const;

    std::vector<std::unique_ptr<RPGAttribute>> _attributes;
    std::unordered_map<std::int32_t, RPGAttribute*> _attributesDict;
    std::unordered_map<std::int32_t, std::unique_ptr<Aggregator>> _aggregators; // by attribute entity ID
};

} // namespace Korrin::RPG
