#pragma once

#include <map>
#include <memory>
#include <vector>

#include "framework/RPG/AggregatorMod.h"
#include "framework/RPG/ModifierOperation.h"

namespace Korrin::RPG {

class RPGAttributeEntity;

// The modifier store of one attribute. Persistent modifiers shape the current value and are
// cached until a list changes; instant ones are folded into the base value once and dropped.
class Aggregator {
public:
    using ModList = std::vector<std::shared_ptr<AggregatorMod>>;
    using ModMap = std::map<ModifierOperation, ModList>;

    Aggregator(std::shared_ptr<RPGAttributeEntity> attributeEntity, bool log);
    virtual ~Aggregator() = default;

    const std::shared_ptr<RPGAttributeEntity>& AttributeEntity() const { return _attributeEntity; }
    bool IsAggregatedModsDirty() const { return _isAggregatedModsDirty; }
    bool IsInstantModsDirty() const { return _isInstantModsDirty; }

    std::shared_ptr<AggregatorMod> AddAggregatedMod(float magnitude, ModifierOperation operation);
    void AddInstantMod(float magnitude, ModifierOperation operation);
    // Leaves the dirty flags to the caller.
    void RemoveMod(const std::shared_ptr<AggregatorMod>& mod);
    void SetAggregatedModsDirty() { _isAggregatedModsDirty = true; }
    void SetInstantModsDirty();
    void Clear();

    virtual float EvaluateAggregatedModsWithBase(float base, bool force);
    virtual float EvaluateInstantModsWithBase(float base, bool force);
    virtual float GetModBias(ModifierOperation operation) const;
    virtual float SumMods(const ModList& mods, float bias) const;

private:
    static ModMap EmptyLists();
    float Evaluate(const ModMap& mods, float base) const;
    void LogMod(const char* what, float magnitude, ModifierOperation operation) const;

    std::shared_ptr<RPGAttributeEntity> _attributeEntity;
    ModMap _mods = EmptyLists();
    ModMap _instantMods = EmptyLists();
    float _cachedEvaluatedResult = 0;
    bool _isAggregatedModsDirty = true;
    bool _isInstantModsDirty = true;
    bool _log = false;
};

} // namespace Korrin::RPG
