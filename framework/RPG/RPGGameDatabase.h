#pragma once

#include <cstdint>
#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "framework/Core/GameDatabase.h"
#include "framework/Core/SocketTransformGameDatabase.h"
#include "framework/RPG/RPGAreaOfEffectEntity.h"
#include "framework/RPG/RPGAbilityEntity.h"
#include "framework/RPG/RPGAnimationEntity.h"
#include "framework/RPG/RPGCharacterEntity.h"
#include "framework/RPG/RPGClassEntity.h"
#include "framework/RPG/RPGProjectileEntity.h"
#include "framework/RPG/RPGCueEntity.h"
#include "framework/RPG/RPGRaceEntity.h"
#include "framework/RPG/RPGEffectEntity.h"
#include "framework/RPG/RPGAttributeEntity.h"
#include "framework/RPG/RPGAttributeSetEntity.h"
#include "framework/RPG/RPGTagEntity.h"
#include "framework/RPG/RPGTagEntityCache.h"

namespace Korrin::RPG {

// The RPG content: tags, attributes and attribute sets, effects and cues, abilities, races,
// classes, characters, projectiles, areas of effect and animations, in one id sequence. The generated
// TagID / AttributeID / EffectID constants name some of these ids.
class RPGGameDatabase : public Core::GameDatabase {
public:
    static constexpr const char* ContentFile = "RPGGameDatabase.json";

    // The explicit loader of the content file: records first, then their references by ID.
    // Anything malformed or unresolvable throws Core::ContentError naming the record.
    // Cue sockets are resolved in the given socket database (a cue naming one needs it).
    static std::shared_ptr<RPGGameDatabase> Load(const nlohmann::json& json, const Core::SocketTransformGameDatabase* sockets = nullptr);
    static std::shared_ptr<RPGGameDatabase> LoadFromContent(const Core::SocketTransformGameDatabase* sockets = nullptr);

    // Fails on a duplicate id or a broken tag list, stopping at that point.
    void InitializeCache() override;
    std::string DatabaseName() const override { return "RPGGameDatabase"; }

    // The tag tree index; shared with the tags components, replaced by every cache build.
    const std::shared_ptr<RPGTagEntityCache>& TagsCache() const { return _tagsIndex; }

    std::shared_ptr<RPGTagEntity> GetTagByEntityID(std::int32_t id) const { return GetEntityByEntityID(id, _tagsCache); }
    std::shared_ptr<RPGAttributeEntity> GetAttributeByEntityID(std::int32_t id) const { return GetEntityByEntityID(id, _attributesCache); }
    std::shared_ptr<RPGEffectEntity> GetEffectByEntityID(std::int32_t id) const { return GetEntityByEntityID(id, _effectsCache); }
    std::shared_ptr<RPGCueEntity> GetCueByEntityID(std::int32_t id) const { return GetEntityByEntityID(id, _cuesCache); }
    // The cue named by the tag with this id.
    std::shared_ptr<RPGCueEntity> GetCueByTagEntityID(std::int32_t tagId) const { return GetEntityByEntityID(tagId, _cuesByTagCache); }
    std::shared_ptr<Abilities::RPGAbilityEntity> GetAbilityByEntityID(std::int32_t id) const { return GetEntityByEntityID(id, _abilitiesCache); }
    std::shared_ptr<Races::RPGRaceEntity> GetRaceByEntityID(std::int32_t id) const { return GetEntityByEntityID(id, _racesCache); }
    std::shared_ptr<Classes::RPGClassEntity> GetClassByEntityID(std::int32_t id) const { return GetEntityByEntityID(id, _classesCache); }
    std::shared_ptr<Characters::RPGCharacterEntity> GetCharacterByEntityID(std::int32_t id) const { return GetEntityByEntityID(id, _charactersCache); }
    std::shared_ptr<Projectiles::RPGProjectileEntity> GetProjectileByEntityID(std::int32_t id) const { return GetEntityByEntityID(id, _projectilesCache); }
    // The projectile whose ProjectileTag has this id; the first listed wins.
    std::shared_ptr<Projectiles::RPGProjectileEntity> GetProjectileByTagEntityID(std::int32_t tagId) const
    {
        return GetEntityByEntityID(tagId, _projectilesByTagCache);
    }
    std::shared_ptr<AOE::RPGAreaOfEffectEntity> GetAreaOfEffectByEntityID(std::int32_t id) const { return GetEntityByEntityID(id, _areasCache); }
    std::shared_ptr<Animations::RPGAnimationEntity> GetAnimationByEntityID(std::int32_t id) const { return GetEntityByEntityID(id, _animationsCache); }

    // Content editing: a new record with the next id, appended to its list.
    std::shared_ptr<RPGAttributeEntity> AddAttribute();
    std::shared_ptr<RPGAttributeSetEntity> AddAttributeSet();
    std::shared_ptr<RPGTagEntity> AddTag();
    std::shared_ptr<RPGEffectEntity> AddEffect();
    std::shared_ptr<RPGCueEntity> AddCue();

    EntityList<RPGAttributeEntity> Attributes;
    EntityList<RPGAttributeSetEntity> AttributeSets;
    EntityList<RPGTagEntity> Tags;
    EntityList<RPGEffectEntity> Effects;
    EntityList<RPGCueEntity> Cues;
    EntityList<Abilities::RPGAbilityEntity> Abilities;
    EntityList<Races::RPGRaceEntity> Races;
    EntityList<Classes::RPGClassEntity> Classes;
    EntityList<Characters::RPGCharacterEntity> Characters;
    EntityList<Projectiles::RPGProjectileEntity> Projectiles;
    EntityList<AOE::RPGAreaOfEffectEntity> AreaOfEffects;
    EntityList<Animations::RPGAnimationEntity> Animations;

private:
    // A new entity in its asset folder, with the next id, at the end of the list.
    template <class T>
    std::shared_ptr<T> AddListed(EntityList<T>& list)
    {
        auto entity = AddEntity<T>(GetOrCreatePath(T::ASSET_FOLDER) + "/" + T::ASSET_FILE_NAME_PREFIX + ".asset");
        list.push_back(entity);
        return entity;
    }

    std::shared_ptr<RPGTagEntityCache> _tagsIndex = std::make_shared<RPGTagEntityCache>();
    EntityCache<RPGTagEntity> _tagsCache;
    EntityCache<RPGAttributeEntity> _attributesCache;
    EntityCache<RPGEffectEntity> _effectsCache;
    EntityCache<RPGCueEntity> _cuesCache;
    EntityCache<RPGCueEntity> _cuesByTagCache; // by cue tag ID; the first cue of a tag wins
    EntityCache<Abilities::RPGAbilityEntity> _abilitiesCache;
    EntityCache<Races::RPGRaceEntity> _racesCache;
    EntityCache<Classes::RPGClassEntity> _classesCache;
    EntityCache<Characters::RPGCharacterEntity> _charactersCache;
    EntityCache<Projectiles::RPGProjectileEntity> _projectilesCache;
    EntityCache<Projectiles::RPGProjectileEntity> _projectilesByTagCache;
    EntityCache<AOE::RPGAreaOfEffectEntity> _areasCache;
    EntityCache<Animations::RPGAnimationEntity> _animationsCache;
};

} // namespace Korrin::RPG
