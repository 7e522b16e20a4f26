#include "framework/RPG/RPGGameDatabase.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "framework/Core/ContentFiles.h"

namespace Korrin::RPG {

void RPGGameDatabase::InitializeCache()
{
    GameDatabase::InitializeCache();
    _tagsIndex = std::make_shared<RPGTagEntityCache>(Tags);
    InitializeEntitiesCache(Tags, _tagsCache);
    InitializeEntitiesCache(Attributes, _attributesCache);
    InitializeEntitiesCache(Effects, _effectsCache);
    InitializeEntitiesCache(Cues, _cuesCache);
    _cuesByTagCache.clear();
    for (const auto& cue : Cues)
        if (cue && cue->CueTag) _cuesByTagCache.emplace(cue->CueTag->ID(), cue);
    InitializeEntitiesCache(Abilities, _abilitiesCache);
    InitializeEntitiesCache(Races, _racesCache);
    InitializeEntitiesCache(Classes, _classesCache);
    InitializeEntitiesCache(Characters, _charactersCache);
    InitializeEntitiesCache(Projectiles, _projectilesCache);
    InitializeEntitiesCache(AreaOfEffects, _areasCache);
    InitializeEntitiesCache(Animations, _animationsCache);
    _projectilesByTagCache.clear();
    for (const auto& projectile : Projectiles)
        if (projectile && projectile->ProjectileTag) _projectilesByTagCache.emplace(projectile->ProjectileTag->ID(), projectile);
}

std::shared_ptr<RPGAttributeEntity> RPGGameDatabase::AddAttribute() { return AddListed(Attributes); }
std::shared_ptr<RPGAttributeSetEntity> RPGGameDatabase::AddAttributeSet() { return AddListed(AttributeSets); }
std::shared_ptr<RPGTagEntity> RPGGameDatabase::AddTag() { return AddListed(Tags); }
std::shared_ptr<RPGEffectEntity> RPGGameDatabase::AddEffect() { return AddListed(Effects); }
std::shared_ptr<RPGCueEntity> RPGGameDatabase::AddCue() { return AddListed(Cues); }

} // namespace Korrin::RPG

namespace Korrin::RPG {

namespace {

using Core::ContentFiles;
using Json = nlohmann::json;

std::int32_t ReferenceId(const Json& json, const char* field)
{
    auto it = json.find(field);
    return it == json.end() || it->is_null() ? 0 : it->get<std::int32_t>();
}

template <class T>
std::shared_ptr<T> Reference(const RPGGameDatabase& database, const Core::GameDatabase::EntityCache<T>& cache, const Json& json,
                             const char* field, const std::string& referrer)
{
    const std::int32_t id = ReferenceId(json, field);
    return id == 0 ? nullptr : ContentFiles::Resolve(database, cache, id, referrer + " " + field);
}

// Effects with their magnitudes. Curve tables are listed once in "CurveTables" and named by
// magnitudes; their row properties are matched by name, so one name is one property object.
class EffectsReader {
public:
    EffectsReader(RPGGameDatabase& database, const Core::GameDatabase::EntityCache<RPGTagEntity>& tags,
                  const Core::GameDatabase::EntityCache<RPGAttributeEntity>& attributes, const Json& json)
        : _database(database), _tags(tags), _attributes(attributes)
    {
        for (const Json& table : json.value("CurveTables", Json::array())) ReadTable(table);
    }

    void Read(const Json& j, RPGEffectEntity& effect)
    {
        const std::string where = "Effects " + effect.Name;
        effect.DurationPolicy = Enum<RPGEffectDurationPolicy>(j, "DurationPolicy", 2, where);
        effect.DurationMagnitude = Magnitude(j, "DurationMagnitude", where);
        effect.Period = Magnitude(j, "Period", where);
        effect.ExecutePeriodicEffectOnApplication = j.value("ExecutePeriodicEffectOnApplication", false);
        effect.StackingType = Enum<RPGEffectStackingType>(j, "StackingType", 2, where);
        effect.StackingLimit = j.value("StackingLimit", 1);
        if (effect.StackingLimit < 1) throw ContentFiles::Error(_database, where + " has a StackingLimit below 1");
        effect.StackDurationPolicy = Enum<RPGEffectStackingDurationPolicy>(j, "StackDurationPolicy", 1, where);
        effect.StackExpirationPolicy = Enum<RPGEffectStackingExpirationPolicy>(j, "StackExpirationPolicy", 2, where);
        effect.StackPeriodResetPolicy = Enum<RPGEffectStackingPeriodPolicy>(j, "StackPeriodResetPolicy", 1, where);
        effect.ImmediateRecalculateAttributes = j.value("ImmediateRecalculateAttributes", false);
        effect.RequireModifierSuccessToTriggerCues = j.value("RequireModifierSuccessToTriggerCues", false);
        effect.SuppressStackingCues = j.value("SuppressStackingCues", false);
        for (const Json& m : j.value("Modifiers", Json::array())) {
            RPGAttributeModifier modifier;
            modifier.Attribute = ContentFiles::Resolve(_database, _attributes, m.at("Attribute").get<std::int32_t>(), where + " modifier Attribute");
            modifier.Operation = Enum<ModifierOperation>(m, "Operation", 3, where);
            modifier.ModifierMagnitude = Magnitude(m, "ModifierMagnitude", where);
            modifier.SourceTags = ModifierTags(m, "SourceTags", where);
            modifier.TargetTags = ModifierTags(m, "TargetTags", where);
            modifier.Description = m.value("Description", std::string());
            effect.Modifiers.push_back(std::move(modifier));
        }
        for (const Json& c : j.value("Cues", Json::array())) {
            RPGCueData cue;
            cue.MinLevel = c.value("MinLevel", 0);
            cue.MaxLevel = c.value("MaxLevel", 0);
            if (const std::int32_t id = ReferenceId(c, "MagnitudeAttribute"))
                cue.MagnitudeAttribute = ContentFiles::Resolve(_database, _attributes, id, where + " cue MagnitudeAttribute");
            cue.CueTags = TagList(c, "CueTags", where);
            effect.Cues.push_back(std::move(cue));
        }
        const Json tags = j.value("Tags", Json::object());
        effect.Tags.AssetTags = TagList(tags, "AssetTags", where);
        effect.Tags.GrantedTags = TagList(tags, "GrantedTags", where);
        effect.Tags.OngoingTagRequirements = TagList(tags, "OngoingTagRequirements", where);
        effect.Tags.ApplicationTagRequirements = TagList(tags, "ApplicationTagRequirements", where);
        effect.Tags.RemoveEffectWithTags = TagList(tags, "RemoveEffectWithTags", where);
    }

private:
    template <class E>
    E Enum(const Json& j, const char* field, int max, const std::string& where) const
    {
        const int value = j.value(field, 0);
        if (value < 0 || value > max) throw ContentFiles::Error(_database, where + " " + field + " " + std::to_string(value) + " is out of range");
        return static_cast<E>(value);
    }

    RPGTagList TagList(const Json& j, const char* field, const std::string& where) const
    {
        RPGTagList list;
        for (const Json& id : j.value(field, Json::array()))
            list.push_back(ContentFiles::Resolve(_database, _tags, id.get<std::int32_t>(), where + " " + field));
        return list;
    }

    std::vector<RPGModifierTags> ModifierTags(const Json& j, const char* field, const std::string& where) const
    {
        std::vector<RPGModifierTags> list;
        for (const Json& entry : j.value(field, Json::array()))
            list.push_back(RPGModifierTags{TagList(entry, "RequireTags", where), TagList(entry, "IgnoreTags", where)});
        return list;
    }

    std::shared_ptr<CurveTableProperty> Property(const std::string& name)
    {
        auto& property = _properties[name];
        if (!property) {
            property = std::make_shared<CurveTableProperty>();
            property->PropertyName = name;
        }
        return property;
    }

    void ReadTable(const Json& j)
    {
        auto table = std::make_shared<CurveTable>();
        const std::string name = j.at("Name").get<std::string>();
        table->Columns = j.value("Columns", std::vector<int>());
        if (!std::is_sorted(table->Columns.begin(), table->Columns.end()) ||
            std::adjacent_find(table->Columns.begin(), table->Columns.end()) != table->Columns.end())
            throw ContentFiles::Error(_database, "CurveTables " + name + " columns don't ascend");
        for (const Json& r : j.value("Rows", Json::array())) {
            CurveTableRow row;
            row.Property = Property(r.at("Property").get<std::string>());
            row.UseCurve = r.value("UseCurve", false);
            row.ColumnValues = r.value("ColumnValues", std::vector<float>());
            std::vector<Engine::Curve::Keyframe> keys;
            for (const Json& key : r.value("Curve", Json::array())) keys.emplace_back(key.at(0).get<float>(), key.at(1).get<float>());
            row.Curve = Engine::Curve(std::move(keys));
            table->Rows.push_back(std::move(row));
        }
        table->OnValidate();
        if (!_tables.emplace(name, table).second) throw ContentFiles::Error(_database, "CurveTables " + name + " is listed twice");
    }

    ScalableFloatMagnitude ScalableFloat(const Json& j, const std::string& where)
    {
        ScalableFloatMagnitude magnitude;
        magnitude.Multiplier = j.value("Multiplier", 0.0f);
        if (!std::isfinite(magnitude.Multiplier)) throw ContentFiles::Error(_database, where + " has a Multiplier that is not a number");
        if (j.contains("Table")) {
            const std::string table = j.at("Table").get<std::string>();
            auto it = _tables.find(table);
            if (it == _tables.end()) throw ContentFiles::Error(_database, where + " names curve table " + table + ", which doesn't exist");
            magnitude.Table = it->second;
            magnitude.Property = Property(j.at("Property").get<std::string>());
        }
        return magnitude;
    }

    ModifierMagnitudeCalculations Magnitude(const Json& parent, const char* field, const std::string& where)
    {
        ModifierMagnitudeCalculations magnitude;
        if (!parent.contains(field)) return magnitude;
        const Json& j = parent.at(field);
        const std::string at = where + " " + field;
        magnitude.CalculationType = Enum<MMCCalculationType>(j, "CalculationType", 3, at);
        if (magnitude.CalculationType == MMCCalculationType::CustomCalculation)
            throw ContentFiles::Error(_database, at + " asks for a custom calculation; none is available");
        magnitude.ScalableFloatMagnitude = ScalableFloat(j.value("ScalableFloatMagnitude", Json::object()), at);
        const Json attributeBased = j.value("AttributeBasedMagnitude", Json::object());
        auto& based = magnitude.AttributeBasedMagnitude;
        based.Coeficient = ScalableFloat(attributeBased.value("Coeficient", Json::object()), at);
        based.PreMultiplyAdditiveValue = ScalableFloat(attributeBased.value("PreMultiplyAdditiveValue", Json::object()), at);
        based.PostMultiplyAdditiveValue = ScalableFloat(attributeBased.value("PostMultiplyAdditiveValue", Json::object()), at);
        const Json backing = attributeBased.value("BackingAttribute", Json::object());
        if (const std::int32_t id = ReferenceId(backing, "Attribute"))
            based.BackingAttribute.Attribute = ContentFiles::Resolve(_database, _attributes, id, at + " BackingAttribute");
        based.BackingAttribute.AttributeSource = Enum<AttributeSource>(backing, "AttributeSource", 1, at);
        based.AttributeCalculationType = Enum<AttributeCalculationType>(attributeBased, "AttributeCalculationType", 2, at);
        if (const std::int32_t id = ReferenceId(j, "DataTag")) magnitude.DataTag = ContentFiles::Resolve(_database, _tags, id, at + " DataTag");
        return magnitude;
    }

    RPGGameDatabase& _database;
    const Core::GameDatabase::EntityCache<RPGTagEntity>& _tags;
    const Core::GameDatabase::EntityCache<RPGAttributeEntity>& _attributes;
    std::map<std::string, std::shared_ptr<CurveTable>> _tables;
    std::map<std::string, std::shared_ptr<CurveTableProperty>> _properties;
};

} // namespace

std::shared_ptr<RPGGameDatabase> RPGGameDatabase::Load(const Json& json, const Core::SocketTransformGameDatabase* sockets)
{
    auto database = std::make_shared<RPGGameDatabase>();
    ContentFiles::ReadDatabaseHeader(json, *database);
    database->Attributes = ContentFiles::ReadEntities<RPGAttributeEntity>(json, "Attributes", *database, [](const Json& j, RPGAttributeEntity& a) {
        a.ShowAsPercentValue = j.value("ShowAsPercentValue", false);
        a.ValueFormat = j.value("ValueFormat", std::string("{0:0.#}"));
    });
    EntityCache<RPGAttributeEntity> attributes;
    database->InitializeEntitiesCache(database->Attributes, attributes);

    // Parents are linked after every tag is read, so a parent may stand after its child.
    std::vector<std::int32_t> parents;
    database->Tags = ContentFiles::ReadEntities<RPGTagEntity>(json, "Tags", *database, [&](const Json& j, RPGTagEntity&) {
        parents.push_back(ReferenceId(j, "ParentTag"));
    });
    EntityCache<RPGTagEntity> tags;
    database->InitializeEntitiesCache(database->Tags, tags);
    for (std::size_t i = 0; i < database->Tags.size(); ++i) {
        const auto& tag = database->Tags[i];
        if (parents[i] == 0) continue;
        auto parent = ContentFiles::Resolve(*database, tags, parents[i], "Tags " + tag->Name + " ParentTag");
        tag->ParentTag = parent.get();
        parent->ChildTags.push_back(tag.get());
    }
    for (const auto& tag : database->Tags) tag->TagPath = tag->ComputePath();

    database->AttributeSets = ContentFiles::ReadEntities<RPGAttributeSetEntity>(json, "AttributeSets", *database, [&](const Json& j, RPGAttributeSetEntity& set) {
        const std::string where = "AttributeSets " + set.Name;
        for (const Json& entry : j.value("Attributes", Json::array())) {
            RPGAttributeSetData data;
            data.Attribute = ContentFiles::Resolve(*database, attributes, entry.at("Attribute").get<std::int32_t>(), where + " Attribute");
            data.Replicated = entry.value("Replicated", true);
            set.Attributes.push_back(data);
        }
        for (const Json& entry : j.value("AttributesClamp", Json::array())) {
            RPGAttributeClamp clamp;
            clamp.Attribute = ContentFiles::Resolve(*database, attributes, entry.at("Attribute").get<std::int32_t>(), where + " clamp");
            clamp.Min = Reference(*database, attributes, entry, "Min", where + " clamp");
            clamp.Max = Reference(*database, attributes, entry, "Max", where + " clamp");
            set.AttributesClamp.push_back(clamp);
        }
        set.OnDeserialized();
    });

    EffectsReader effects(*database, tags, attributes, json);
    database->Effects = ContentFiles::ReadEntities<RPGEffectEntity>(json, "Effects", *database, [&](const Json& j, RPGEffectEntity& effect) {
        effects.Read(j, effect);
    });

    std::set<std::int32_t> cueTags;
    database->Cues = ContentFiles::ReadEntities<RPGCueEntity>(json, "Cues", *database, [&](const Json& j, RPGCueEntity& cue) {
        const std::string where = "Cues " + cue.Name;
        cue.CueTag = ContentFiles::Resolve(*database, tags, j.at("CueTag").get<std::int32_t>(), where + " CueTag");
        if (!cueTags.insert(cue.CueTag->ID()).second) throw ContentFiles::Error(*database, where + ": another cue already has the tag " + cue.CueTag->Name);
        if (const std::int32_t socket = ReferenceId(j, "Socket")) {
            if (!sockets) throw ContentFiles::Error(*database, where + " names socket " + std::to_string(socket) + " but no socket database is loaded");
            cue.Socket = ContentFiles::Resolve(*sockets, sockets->SocketsCache, socket, where + " Socket");
        }
        cue.SnapToSocket = j.value("SnapToSocket", false);
    });

    EntityCache<RPGEffectEntity> effectsCache;
    database->InitializeEntitiesCache(database->Effects, effectsCache);
    auto tagList = [&](const Json& j, const char* field, const std::string& where) {
        RPGTagList list;
        for (const Json& id : j.value(field, Json::array())) list.push_back(ContentFiles::Resolve(*database, tags, id.get<std::int32_t>(), where + " " + field));
        return list;
    };
    database->Abilities = ContentFiles::ReadEntities<Abilities::RPGAbilityEntity>(json, "Abilities", *database, [&](const Json& j, Abilities::RPGAbilityEntity& a) {
        const std::string where = "Abilities " + a.Name;
        if (j.contains("Icon")) a._icon = AssetUtils::AssetReference(j.at("Icon").get<std::string>());
        const Json t = j.value("Tags", Json::object());
        a._tags._abilityTags = tagList(t, "AbilityTags", where);
        a._tags._cancelAbilitiesWithTag = tagList(t, "CancelAbilitiesWithTag", where);
        a._tags._blockAbilitiesWithTag = tagList(t, "BlockAbilitiesWithTag", where);
        a._tags._activationOwnedTags = tagList(t, "ActivationOwnedTags", where);
        a._tags._activationRequiredTags = tagList(t, "ActivationRequiredTags", where);
        a._tags._activationBlockedTags = tagList(t, "ActivationBlockedTags", where);
        a._tags._sourceRequiredTags = tagList(t, "SourceRequiredTags", where);
        a._tags._sourceBlockedTags = tagList(t, "SourceBlockedTags", where);
        a._tags._targetRequiredTags = tagList(t, "TargetRequiredTags", where);
        a._tags._targetBlockedTags = tagList(t, "TargetBlockedTags", where);
        a._costsEffect = Reference(*database, effectsCache, j, "CostsEffect", where);
        a._cooldownEffect = Reference(*database, effectsCache, j, "CooldownEffect", where);
    });
    EntityCache<Abilities::RPGAbilityEntity> abilities;
    database->InitializeEntitiesCache(database->Abilities, abilities);
    database->Races = ContentFiles::ReadEntities<Races::RPGRaceEntity>(json, "Races", *database, [&](const Json& j, Races::RPGRaceEntity& r) {
        r.Tags = tagList(j, "Tags", "Races " + r.Name);
    });
    database->Classes = ContentFiles::ReadEntities<Classes::RPGClassEntity>(json, "Classes", *database, [&](const Json& j, Classes::RPGClassEntity& c) {
        c.Tags = tagList(j, "Tags", "Classes " + c.Name);
    });
    EntityCache<Races::RPGRaceEntity> races;
    EntityCache<Classes::RPGClassEntity> classes;
    database->InitializeEntitiesCache(database->Races, races);
    database->InitializeEntitiesCache(database->Classes, classes);
    database->Characters = ContentFiles::ReadEntities<Characters::RPGCharacterEntity>(json, "Characters", *database, [&](const Json& j, Characters::RPGCharacterEntity& c) {
        const std::string where = "Characters " + c.Name;
        if (j.contains("Portrait")) c.Portrait = AssetUtils::AssetReference(j.at("Portrait").get<std::string>());
        c.Tags = tagList(j, "Tags", where);
        std::set<std::int32_t> seen;
        for (const auto& tag : c.Tags)
            if (!seen.insert(tag->ID()).second) throw ContentFiles::Error(*database, where + " lists the tag " + tag->Name + " twice");
        c.Race = Reference(*database, races, j, "Race", where);
        c.Class = Reference(*database, classes, j, "Class", where);
        for (const Json& a : j.value("Abilities", Json::array()))
            c.Abilities.push_back({ContentFiles::Resolve(*database, abilities, a.at("Ability").get<std::int32_t>(), where + " Abilities"), a.value("Level", 1),
                                   a.value("SlotID", std::string())});
        for (const Json& e : j.value("Effects", Json::array()))
            c.Effects.push_back({ContentFiles::Resolve(*database, effectsCache, e.at("Effect").get<std::int32_t>(), where + " Effects"), e.value("Level", 1)});
    });
    database->Projectiles = ContentFiles::ReadEntities<Projectiles::RPGProjectileEntity>(json, "Projectiles", *database, [&](const Json& j, Projectiles::RPGProjectileEntity& p) {
        p.ProjectileTag = Reference(*database, tags, j, "ProjectileTag", "Projectiles " + p.Name);
    });
    database->AreaOfEffects = ContentFiles::ReadEntities<AOE::RPGAreaOfEffectEntity>(json, "AreaOfEffects", *database);
    database->Animations = ContentFiles::ReadEntities<Animations::RPGAnimationEntity>(json, "Animations", *database, [&](const Json& j, Animations::RPGAnimationEntity& a) {
        const Json clip = j.value("Clip", Json::object());
        a.Clip.Name = clip.value("Name", a.Name);
        a.Clip.Length = clip.value("Length", 1.0f);
        a.Clip.Loop = clip.value("Loop", false);
        if (!(a.Clip.Length > 0) || !std::isfinite(a.Clip.Length)) throw ContentFiles::Error(*database, "Animations " + a.Name + " has a clip length that isn't positive");
        a.ApplyRootMotion = j.value("ApplyRootMotion", false);
        a.Layer = j.value("Layer", 0);
    });
    return database;
}

std::shared_ptr<RPGGameDatabase> RPGGameDatabase::LoadFromContent(const Core::SocketTransformGameDatabase* sockets)
{
    return Load(ContentFiles::ReadJson(ContentFile), sockets);
}

} // namespace Korrin::RPG
