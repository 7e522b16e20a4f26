#pragma once

#include <cstdint>
#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "framework/Core/GameDatabase.h"
#include "framework/RPG/RPGAttributeEntity.h"
#include "framework/RPG/RPGAttributeSetEntity.h"
#include "framework/RPG/RPGTagEntity.h"
#include "framework/RPG/RPGTagEntityCache.h"

namespace Korrin::RPG {

// The RPG content: tags, attributes and attribute sets, in one id sequence. The generated
// TagID / AttributeID / EffectID constants name some of these ids.
class RPGGameDatabase : public Core::GameDatabase {
public:
    static constexpr const char* ContentFile = "RPGGameDatabase.json";

    // The explicit loader of the content file: records first, then their references by ID.
    // Anything malformed or unresolvable throws Core::ContentError naming the record.
    static std::shared_ptr<RPGGameDatabase> Load(const nlohmann::json& json);
    static std::shared_ptr<RPGGameDatabase> LoadFromContent();

    // Fails on a duplicate id or a broken tag list, stopping at that point.
    void InitializeCache() override;
    std::string DatabaseName() const override { return "RPGGameDatabase"; }

    // The tag tree index; shared with the tags components, replaced by every cache build.
    const std::shared_ptr<RPGTagEntityCache>& TagsCache() const { return _tagsIndex; }

    std::shared_ptr<RPGTagEntity> GetTagByEntityID(std::int32_t id) const { return GetEntityByEntityID(id, _tagsCache); }
    std::shared_ptr<RPGAttributeEntity> GetAttributeByEntityID(std::int32_t id) const { return GetEntityByEntityID(id, _attributesCache); }

    // Content editing: a new record with the next id, appended to its list.
    std::shared_ptr<RPGAttributeEntity> AddAttribute();
    std::shared_ptr<RPGAttributeSetEntity> AddAttributeSet();
    std::shared_ptr<RPGTagEntity> AddTag();

    EntityList<RPGAttributeEntity> Attributes;
    EntityList<RPGAttributeSetEntity> AttributeSets;
    EntityList<RPGTagEntity> Tags;

private:
    std::shared_ptr<RPGTagEntityCache> _tagsIndex = std::make_shared<RPGTagEntityCache>();
    EntityCache<RPGTagEntity> _tagsCache;
    EntityCache<RPGAttributeEntity> _attributesCache;
};

} // namespace Korrin::RPG
