/*
 * Finds an attribute's clamp by ID through a lazily built map.
 */
#include "framework/RPG/RPGAttributeSetEntity.h"

namespace Korrin::RPG {

const RPGAttributeClamp* RPGAttributeSetEntity::GetClamp(const RPGAttributeEntity& attribute) const
{
    if (!_clampCache) {
        _clampCache = std::make_unique<std::unordered_map<std::int32_t, const RPGAttributeClamp*>>();
        // The map points into AttributesClamp, so a change to that vector must be followed by
        // OnDeserialized().
        for (const RPGAttributeClamp& clamp : AttributesClamp)
            if (clamp.Attribute) _clampCache->try_emplace(clamp.Attribute->ID(), &clamp);
    }
    auto it = _clampCache->find(attribute.ID());
    return it == _clampCache->end() ? nullptr : it->second;
}

} // namespace Korrin::RPG
