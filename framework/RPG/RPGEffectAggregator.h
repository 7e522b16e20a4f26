#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/RPG/AggregatorMod.h"
#include "framework/RPG/RPGAttributesComponent.h"
#include "framework/RPG/RPGEffectSpecs.h"

namespace Korrin::RPG {

// The persistent modifiers each active effect instance added to the attributes of one actor,
// so they can be stacked and withdrawn; instant and periodic modifiers fold into base values.
class RPGEffectAggregator final {
public:
    RPGEffectAggregator(RPGAttributesComponent* attributesModule, bool log);

    void AddOrGet(const std::shared_ptr<RPGEffectSpecs>& specs);
    void Remove(const std::shared_ptr<RPGEffectSpecs>& specs);
    // After a stack was taken: no attribute keeps more modifier stacks than the instance holds.
    void RemoveStack(const std::shared_ptr<RPGEffectSpecs>& specs);
    std::vector<std::shared_ptr<RPGEffectSpecs>> GetAllEffects() const;
    bool MeetsTagRequirements(const RPGEffectSpecs& specs, const RPGAttributeModifier& modifier) const;

private:
    struct AttributeMod {
        std::shared_ptr<RPGAttributeEntity> Attribute;
        std::shared_ptr<AggregatorMod> Mod;
        std::int32_t PerApplication = 1; // modifiers of the effect on this attribute
    };
    struct Entry {
        std::shared_ptr<RPGEffectSpecs> Specs;
        std::vector<AttributeMod> Mods;
    };

    std::shared_ptr<Entry> Find(const RPGEffectSpecs& specs);
    AttributeMod* FindMod(Entry& entry, const RPGAttributeEntity& attribute);
    void Log(const std::string& message) const;

    // Entries stay put while a recalculation's listeners apply or remove other effects.
    std::vector<std::shared_ptr<Entry>> _map;
    Engine::Ref<RPGAttributesComponent> _attributesModule;
    bool _log = false;
};

} // namespace Korrin::RPG
