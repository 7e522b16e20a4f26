/*
 * Builds the RPG database from JSON, turning the ids in the file into pointers as it reads. A
 * section is therefore read after the ones it refers to: attributes and tags come first, then
 * attribute sets, effects, cues, abilities, races and classes, and characters after those. Load
 * looks ids up in local caches that it fills between sections. The database's own lookup caches
 * are filled by InitializeCache from the finished entity lists, a separate step that Load doesn't
 * take itself.
 */
#include "framework/RPG/RPGGameDatabase.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "framework/Core/ContentFiles.h"

namespace Korrin::RPG {

// Rebuilds the lookups from the entity lists, so it has to run after the lists are filled, and
// again if they are replaced.
void RPGGameDatabase::InitializeCache()
{
    GameDatabase::InitializeCache();
    _tagsIndex = std::make_shared<RPGTagEntityCache>(Tags);
    InitializeEntitiesCache(Tags, _tagsCache);
    InitializeEntitiesCache(Attributes, _attributesCache);
    InitializeEntitiesCache(Effects, _effectsCache);
    InitializeEntitiesCache(Cues, _cuesCache);
    // The by-tag lookups are filled by hand, so they are emptied first; otherwise a second call
    // would leave entries of earlier cues behind.
    _cuesByTagCache.clear();
    // A cue without a tag stays reachable through _cuesCache but can't be found by tag.
    for (const auto& cue : Cues)
        if (cue && cue->CueTag) _cuesByTagCache.emplace(cue->CueTag->ID(), cue);
    InitializeEntitiesCache(Abilities, _abilitiesCache);
    InitializeEntitiesCache(Races, _racesCache);
    InitializeEntitiesCache(Classes, _classesCache);
    InitializeEntitiesCache(Characters, _charactersCache);
    InitializeEntitiesCache(Projectiles, _projectilesCache);
    InitializeEntitiesCache(AreaOfEffects, _areasCache);
    InitializeEntitiesCache(Animations, _animationsCache);
    // Same scheme as for cues, with one difference in the data: Load insists that a cue has a tag
    // no other cue uses, while a projectile may have no tag and is then skipped here.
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
using Core::ContentReader;
using Json = nlohmann::json;

// An optional reference: absent, null and 0 name nothing.
std::int32_t ReferenceId(const ContentReader& r, const Json& json, const char* field)
{
    // Anything other than an object counts as naming nothing too, so callers can pass an entry
    // without checking its kind.
    const auto it = json.is_object() ? json.find(field) : json.end();
    // Null is sorted out before the conversion, since it isn't a number and couldn't be read as
    // one.
    return it == json.end() || it->is_null() ? 0 : r.As<std::int32_t>(*it, field);
}

template <class T>
std::shared_ptr<T> Reference(const ContentReader& r, const Core::GameDatabase::EntityCache<T>& cache, const Json& json, const char* field)
{
    // Id 0 gives a null pointer without a lookup. Any other id goes through Resolve, so a
    // reference that is given must name an entity in the cache.
    const std::int32_t id = ReferenceId(r, json, field);
    return id == 0 ? nullptr : ContentFiles::Resolve(r, cache, id, field);
}

RPGTagList TagList(const ContentReader& r, const Core::GameDatabase::EntityCache<RPGTagEntity>& tags, const Json& j, const char* field)
{
    RPGTagList list;
    // Each id is resolved, 0 included, as a list has no need of a placeholder for nothing. File
    // order and repeats are kept. The order matters for asset tags, because RPGEffectsContainer
    // removes an effect by the first one.
    for (std::int32_t id : r.Optional(j, field, std::vector<std::int32_t>())) list.push_back(ContentFiles::Resolve(r, tags, id, field));
    return list;
}

// Effects with their magnitudes. Curve tables are listed once in "CurveTables" and named by
// magnitudes; their row properties are matched by name, so one name is one property object.
class EffectsReader {
public:
    // Reads the curve tables up front, because magnitudes point straight at them and are read
    // later. The two caches are kept by reference, so they must outlive the reader.
    EffectsReader(const ContentReader& file, const Core::GameDatabase::EntityCache<RPGTagEntity>& tags,
                  const Core::GameDatabase::EntityCache<RPGAttributeEntity>& attributes, const Json& json)
        : _tags(tags), _attributes(attributes)
    {
        const ContentReader tables = file.List("CurveTables");
        std::size_t position = 0;
        for (const Json& table : file.Optional(json, "CurveTables", Json::array())) {
            // A table is known by its position until its name has been read; ReadTable then
            // switches to a reader for that name.
            const ContentReader at = tables.Position(position++);
            at.Guard([&] { ReadTable(at, table); });
        }
    }

    // Fills in the effect's own fields. An absent field takes the default given here, so a record
    // with no effect fields at all yields enum values of 0, a stacking limit of 1 and empty lists.
    void Read(const ContentReader& r, const Json& j, RPGEffectEntity& effect)
    {
        effect.DurationPolicy = Enum<RPGEffectDurationPolicy>(r, j, "DurationPolicy", 2);
        effect.DurationMagnitude = Magnitude(r, j, "DurationMagnitude");
        effect.Period = Magnitude(r, j, "Period");
        effect.ExecutePeriodicEffectOnApplication = r.Optional(j, "ExecutePeriodicEffectOnApplication", false);
        effect.StackingType = Enum<RPGEffectStackingType>(r, j, "StackingType", 2);
        effect.StackingLimit = r.Optional(j, "StackingLimit", 1);
        // The default of 1 passes, so only a limit written in the file as 0 or less is rejected.
        r.Require(effect.StackingLimit >= 1, "StackingLimit is below 1");
        effect.StackDurationPolicy = Enum<RPGEffectStackingDurationPolicy>(r, j, "StackDurationPolicy", 1);
        effect.StackExpirationPolicy = Enum<RPGEffectStackingExpirationPolicy>(r, j, "StackExpirationPolicy", 2);
        effect.StackPeriodResetPolicy = Enum<RPGEffectStackingPeriodPolicy>(r, j, "StackPeriodResetPolicy", 1);
        effect.ImmediateRecalculateAttributes = r.Optional(j, "ImmediateRecalculateAttributes", false);
        effect.RequireModifierSuccessToTriggerCues = r.Optional(j, "RequireModifierSuccessToTriggerCues", false);
        effect.SuppressStackingCues = r.Optional(j, "SuppressStackingCues", false);
        for (const Json& m : r.Optional(j, "Modifiers", Json::array())) {
            RPGAttributeModifier modifier;
            // A modifier must name its attribute, unlike a cue below, whose MagnitudeAttribute may
            // be left out and is then null.
            modifier.Attribute = ContentFiles::Resolve(r, _attributes, r.Required<std::int32_t>(m, "Attribute"), "modifier Attribute");
            modifier.Operation = Enum<ModifierOperation>(r, m, "Operation", 3);
            modifier.ModifierMagnitude = Magnitude(r, m, "ModifierMagnitude");
            modifier.SourceTags = ModifierTags(r, m, "SourceTags");
            modifier.TargetTags = ModifierTags(r, m, "TargetTags");
            modifier.Description = r.Optional(m, "Description", std::string());
            effect.Modifiers.push_back(std::move(modifier));
        }
        for (const Json& c : r.Optional(j, "Cues", Json::array())) {
            RPGCueData cue;
            cue.MinLevel = r.Optional(c, "MinLevel", 0);
            cue.MaxLevel = r.Optional(c, "MaxLevel", 0);
            cue.MagnitudeAttribute = Reference(r, _attributes, c, "MagnitudeAttribute");
            cue.CueTags = TagList(r, _tags, c, "CueTags");
            effect.Cues.push_back(std::move(cue));
        }
        // Without a "Tags" object an empty one stands in, and the five lists come out empty.
        const Json tags = r.Optional(j, "Tags", Json::object());
        effect.Tags.AssetTags = TagList(r, _tags, tags, "AssetTags");
        effect.Tags.GrantedTags = TagList(r, _tags, tags, "GrantedTags");
        effect.Tags.OngoingTagRequirements = TagList(r, _tags, tags, "OngoingTagRequirements");
        effect.Tags.ApplicationTagRequirements = TagList(r, _tags, tags, "ApplicationTagRequirements");
        effect.Tags.RemoveEffectWithTags = TagList(r, _tags, tags, "RemoveEffectWithTags");
    }

private:
    // Reads an enum stored as a number, where max is the highest value accepted. With max 2, an
    // absent field gives 0, 2 is accepted and 3 fails as out of range. Checking before the cast
    // keeps values without an enumerator out of the switch-like code that uses them. An enum that
    // gains a value needs a higher max at its call.
    template <class E>
    static E Enum(const ContentReader& r, const Json& j, const char* field, int max)
    {
        const int value = r.Optional(j, field, 0);
        r.Require(value >= 0 && value <= max, std::string(field) + " " + std::to_string(value) + " is out of range");
        return static_cast<E>(value);
    }

    // Entries stay separate, each with its own pair of required and ignored tags; they aren't
    // merged into one list.
    std::vector<RPGModifierTags> ModifierTags(const ContentReader& r, const Json& j, const char* field) const
    {
        std::vector<RPGModifierTags> list;
        for (const Json& entry : r.Optional(j, field, Json::array()))
            list.push_back(RPGModifierTags{TagList(r, _tags, entry, "RequireTags"), TagList(r, _tags, entry, "IgnoreTags")});
        return list;
    }

    // Returns the one object for a name and creates it on first use, whether a table row or a
    // magnitude mentions it first. Two rows in different tables that both use the name share the
    // object.
    std::shared_ptr<CurveTableProperty> Property(const std::string& name)
    {
        // The reference points into the map, so assigning to it below also stores the new object.
        // A new name starts out as a null pointer.
        auto& property = _properties[name];
        if (!property) {
            property = std::make_shared<CurveTableProperty>();
            property->PropertyName = name;
        }
        return property;
    }

    // Builds a table completely before entering it in _tables, so a magnitude can't pick up a
    // half-read one.
    void ReadTable(const ContentReader& at, const Json& j)
    {
        auto table = std::make_shared<CurveTable>();
        const std::string name = at.Required<std::string>(j, "Name");
        const ContentReader r = at.Record(name);
        table->Columns = r.Optional(j, "Columns", std::vector<int>());
        // The columns must strictly ascend. is_sorted alone would let equal neighbours through,
        // and adjacent_find catches those: 1, 5, 10 passes, 1, 10, 5 fails the first test and 1,
        // 5, 5 the second. An empty list passes both.
        r.Require(std::is_sorted(table->Columns.begin(), table->Columns.end()) &&
                      std::adjacent_find(table->Columns.begin(), table->Columns.end()) == table->Columns.end(),
                  "Columns don't ascend");
        for (const Json& rowJson : r.Optional(j, "Rows", Json::array())) {
            CurveTableRow row;
            row.Property = Property(r.Required<std::string>(rowJson, "Property"));
            row.UseCurve = r.Optional(rowJson, "UseCurve", false);
            row.ColumnValues = r.Optional(rowJson, "ColumnValues", std::vector<float>());
            // A number such as 1e39 is valid JSON but too large for a float, so the value is
            // tested after the conversion.
            for (float value : row.ColumnValues) r.Require(std::isfinite(value), "ColumnValues holds a value that is not a finite number");
            std::vector<Engine::Curve::Keyframe> keys;
            for (const Json& key : r.Optional(rowJson, "Curve", Json::array())) {
                // A key is an array of time and value, in that order. at() throws when an element
                // is missing, and elements after the second are ignored.
                const float time = r.As<float>(key.at(0), "Curve"), value = r.As<float>(key.at(1), "Curve");
                r.Require(std::isfinite(time) && std::isfinite(value), "Curve holds a key that is not finite");
                keys.emplace_back(time, value);
            }
            row.Curve = Engine::Curve(std::move(keys));
            table->Rows.push_back(std::move(row));
        }
        // Runs once the columns and rows are all in place, and before the table can be found by
        // name.
        table->OnValidate();
        // emplace leaves an existing entry alone and returns false, which is how a repeated name
        // is noticed.
        r.Require(_tables.emplace(name, table).second, "the table is listed twice");
    }

    // Reads a multiplier with an optional table and row property. An empty object gives a
    // multiplier of 0 and no table, which is what callers pass for a missing part.
    ScalableFloatMagnitude ScalableFloat(const ContentReader& r, const Json& j)
    {
        ScalableFloatMagnitude magnitude;
        magnitude.Multiplier = r.Finite(j, "Multiplier", 0.0f);
        // The presence of the key decides, not the text of the name. Once a table is named,
        // "Property" becomes required, since a table alone doesn't say which row is meant.
        if (const auto name = r.Optional(j, "Table", std::string()); j.is_object() && j.contains("Table")) {
            auto it = _tables.find(name);
            // Fail must not return: the next line dereferences the iterator, which is the end of
            // the map here.
            if (it == _tables.end()) r.Fail("names curve table " + name + ", which doesn't exist");
            magnitude.Table = it->second;
            magnitude.Property = Property(r.Required<std::string>(j, "Property"));
        }
        return magnitude;
    }

    // Reads one magnitude from the given field of its parent. Numbers, attributes and tags are all
    // read whatever the calculation type is, so a bad reference stops the load even in a part that
    // the chosen type may not use.
    ModifierMagnitudeCalculations Magnitude(const ContentReader& r, const Json& parent, const char* field)
    {
        ModifierMagnitudeCalculations magnitude;
        // A missing field leaves the magnitude as constructed; an effect that gives no "Period",
        // for example, gets one this way.
        if (!parent.is_object() || !parent.contains(field)) return magnitude;
        const Json& j = parent.at(field);
        magnitude.CalculationType = Enum<MMCCalculationType>(r, j, "CalculationType", 3);
        // The value is in range for the enum, so Enum lets it through and it has to be refused
        // here, at load time and not when the effect is first used.
        r.Require(magnitude.CalculationType != MMCCalculationType::CustomCalculation,
                  std::string(field) + " asks for a custom calculation; none is available");
        magnitude.ScalableFloatMagnitude = ScalableFloat(r, r.Optional(j, "ScalableFloatMagnitude", Json::object()));
        const Json attributeBased = r.Optional(j, "AttributeBasedMagnitude", Json::object());
        auto& based = magnitude.AttributeBasedMagnitude;
        based.Coeficient = ScalableFloat(r, r.Optional(attributeBased, "Coeficient", Json::object()));
        based.PreMultiplyAdditiveValue = ScalableFloat(r, r.Optional(attributeBased, "PreMultiplyAdditiveValue", Json::object()));
        based.PostMultiplyAdditiveValue = ScalableFloat(r, r.Optional(attributeBased, "PostMultiplyAdditiveValue", Json::object()));
        const Json backing = r.Optional(attributeBased, "BackingAttribute", Json::object());
        // Optional at this point, so code that uses the backing attribute can meet a null pointer.
        based.BackingAttribute.Attribute = Reference(r, _attributes, backing, "Attribute");
        based.BackingAttribute.AttributeSource = Enum<AttributeSource>(r, backing, "AttributeSource", 1);
        based.AttributeCalculationType = Enum<AttributeCalculationType>(r, attributeBased, "AttributeCalculationType", 2);
        magnitude.DataTag = Reference(r, _tags, j, "DataTag");
        return magnitude;
    }

    // Both refer to local caches in Load, which are declared before the reader and so are
    // destroyed after it.
    const Core::GameDatabase::EntityCache<RPGTagEntity>& _tags;
    const Core::GameDatabase::EntityCache<RPGAttributeEntity>& _attributes;
    std::map<std::string, std::shared_ptr<CurveTable>> _tables;
    std::map<std::string, std::shared_ptr<CurveTableProperty>> _properties;
};

} // namespace

// Returns a new database, read section by section in an order that follows the references. sockets
// may be null as long as no cue names a socket.
std::shared_ptr<RPGGameDatabase> RPGGameDatabase::Load(const Json& json, const Core::SocketTransformGameDatabase* sockets)
{
    auto database = std::make_shared<RPGGameDatabase>();
    const ContentReader file(ContentFile);
    ContentFiles::ReadDatabaseHeader(file, json, *database);
    database->Attributes = ContentFiles::ReadEntities<RPGAttributeEntity>(file, json, "Attributes", *database,
                                                                          [](const ContentReader& r, const Json& j, RPGAttributeEntity& a) {
                                                                              a.ShowAsPercentValue = r.Optional(j, "ShowAsPercentValue", false);
                                                                              a.ValueFormat = r.Optional(j, "ValueFormat", std::string("{0:0.#}"));
                                                                          });
    // A local id lookup for the sections below. It can be filled only once the attributes have
    // been read.
    EntityCache<RPGAttributeEntity> attributes;
    database->InitializeEntitiesCache(database->Attributes, attributes);

    // Parents are linked after every tag is read, so a parent may stand after its child.
    std::vector<std::int32_t> parents;
    database->Tags = ContentFiles::ReadEntities<RPGTagEntity>(file, json, "Tags", *database, [&](const ContentReader& r, const Json& j, RPGTagEntity&) {
        // The tags can't be resolved yet, so only the parent's id is noted, 0 for none. One entry
        // is added per tag, which keeps parents in step with Tags: parents[i] belongs to Tags[i]
        // in the loop below.
        parents.push_back(ReferenceId(r, j, "ParentTag"));
    });
    EntityCache<RPGTagEntity> tags;
    database->InitializeEntitiesCache(database->Tags, tags);
    for (std::size_t i = 0; i < database->Tags.size(); ++i) {
        const auto& tag = database->Tags[i];
        if (parents[i] == 0) continue;
        auto parent = ContentFiles::Resolve(file.List("Tags").Record(tag->ID()), tags, parents[i], "ParentTag");
        // Links in both directions are raw pointers. The Tags list owns the tags, so they stay
        // valid while it holds them, and parent and child don't keep each other alive in a cycle.
        tag->ParentTag = parent.get();
        parent->ChildTags.push_back(tag.get());
    }
    // A separate pass after the linking, because a tag can stand before its parent or grandparent
    // in the file and its chain of parents is complete only now.
    for (const auto& tag : database->Tags) tag->TagPath = tag->ComputePath();

    database->AttributeSets = ContentFiles::ReadEntities<RPGAttributeSetEntity>(
        file, json, "AttributeSets", *database, [&](const ContentReader& r, const Json& j, RPGAttributeSetEntity& set) {
            for (const Json& entry : r.Optional(j, "Attributes", Json::array())) {
                RPGAttributeSetData data;
                data.Attribute = ContentFiles::Resolve(r, attributes, r.Required<std::int32_t>(entry, "Attribute"), "Attributes Attribute");
                data.Replicated = r.Optional(entry, "Replicated", true);
                set.Attributes.push_back(data);
            }
            for (const Json& entry : r.Optional(j, "AttributesClamp", Json::array())) {
                RPGAttributeClamp clamp;
                clamp.Attribute = ContentFiles::Resolve(r, attributes, r.Required<std::int32_t>(entry, "Attribute"), "AttributesClamp Attribute");
                // A bound is itself an attribute, not a number. Either may be left out, and the
                // pointer is then null.
                clamp.Min = Reference(r, attributes, entry, "Min");
                clamp.Max = Reference(r, attributes, entry, "Max");
                set.AttributesClamp.push_back(clamp);
            }
            // Called last, when both lists of the set are complete.
            set.OnDeserialized();
        });

    // Needs the tag and attribute caches filled, and reads the curve tables at once, before the
    // first effect asks for one.
    EffectsReader effects(file, tags, attributes, json);
    database->Effects = ContentFiles::ReadEntities<RPGEffectEntity>(file, json, "Effects", *database, [&](const ContentReader& r, const Json& j, RPGEffectEntity& effect) {
        effects.Read(r, j, effect);
    });

    // Lives outside the callback so that it spans all cues. A tag has to lead to one cue, as
    // InitializeCache also indexes them by tag.
    std::set<std::int32_t> cueTags;
    database->Cues = ContentFiles::ReadEntities<RPGCueEntity>(file, json, "Cues", *database, [&](const ContentReader& r, const Json& j, RPGCueEntity& cue) {
        cue.CueTag = ContentFiles::Resolve(r, tags, r.Required<std::int32_t>(j, "CueTag"), "CueTag");
        r.Require(cueTags.insert(cue.CueTag->ID()).second, "another cue already has the tag " + cue.CueTag->Name);
        // An id of 0, null or no field at all skips the block and leaves the cue without a socket.
        if (const std::int32_t socket = ReferenceId(r, j, "Socket")) {
            // Tested before the cache is touched, since sockets may be null; a cue without a
            // socket never gets this far.
            r.Require(sockets != nullptr, "Socket names socket " + std::to_string(socket) + " but no socket database is loaded");
            cue.Socket = ContentFiles::Resolve(r, sockets->SocketsCache, socket, "Socket");
        }
        cue.SnapToSocket = r.Optional(j, "SnapToSocket", false);
    });

    // Abilities and characters both refer to effects, so this lookup has to stand before them.
    EntityCache<RPGEffectEntity> effectsCache;
    database->InitializeEntitiesCache(database->Effects, effectsCache);
    database->Abilities = ContentFiles::ReadEntities<Abilities::RPGAbilityEntity>(
        file, json, "Abilities", *database, [&](const ContentReader& r, const Json& j, Abilities::RPGAbilityEntity& a) {
            if (j.contains("Icon")) a._icon = AssetUtils::AssetReference(r.Required<std::string>(j, "Icon"));
            const Json t = r.Optional(j, "Tags", Json::object());
            a._tags._abilityTags = TagList(r, tags, t, "AbilityTags");
            a._tags._cancelAbilitiesWithTag = TagList(r, tags, t, "CancelAbilitiesWithTag");
            a._tags._blockAbilitiesWithTag = TagList(r, tags, t, "BlockAbilitiesWithTag");
            a._tags._activationOwnedTags = TagList(r, tags, t, "ActivationOwnedTags");
            a._tags._activationRequiredTags = TagList(r, tags, t, "ActivationRequiredTags");
            a._tags._activationBlockedTags = TagList(r, tags, t, "ActivationBlockedTags");
            a._tags._sourceRequiredTags = TagList(r, tags, t, "SourceRequiredTags");
            a._tags._sourceBlockedTags = TagList(r, tags, t, "SourceBlockedTags");
            a._tags._targetRequiredTags = TagList(r, tags, t, "TargetRequiredTags");
            a._tags._targetBlockedTags = TagList(r, tags, t, "TargetBlockedTags");
            // Cost and cooldown are ordinary effects from the list above, held as shared pointers,
            // so several abilities can use the same one. Both are optional.
            a._costsEffect = Reference(r, effectsCache, j, "CostsEffect");
            a._cooldownEffect = Reference(r, effectsCache, j, "CooldownEffect");
        });
    EntityCache<Abilities::RPGAbilityEntity> abilities;
    database->InitializeEntitiesCache(database->Abilities, abilities);
    database->Races = ContentFiles::ReadEntities<Races::RPGRaceEntity>(file, json, "Races", *database,
                                                                       [&](const ContentReader& r, const Json& j, Races::RPGRaceEntity& race) {
                                                                           race.Tags = TagList(r, tags, j, "Tags");
                                                                       });
    database->Classes = ContentFiles::ReadEntities<Classes::RPGClassEntity>(file, json, "Classes", *database,
                                                                            [&](const ContentReader& r, const Json& j, Classes::RPGClassEntity& c) {
                                                                                c.Tags = TagList(r, tags, j, "Tags");
                                                                            });
    // Filled before the characters are read, as each character may name a race and a class.
    EntityCache<Races::RPGRaceEntity> races;
    EntityCache<Classes::RPGClassEntity> classes;
    database->InitializeEntitiesCache(database->Races, races);
    database->InitializeEntitiesCache(database->Classes, classes);
    database->Characters = ContentFiles::ReadEntities<Characters::RPGCharacterEntity>(
        file, json, "Characters", *database, [&](const ContentReader& r, const Json& j, Characters::RPGCharacterEntity& c) {
            if (j.contains("Portrait")) c.Portrait = AssetUtils::AssetReference(r.Required<std::string>(j, "Portrait"));
            c.Tags = TagList(r, tags, j, "Tags");
            // Declared inside the callback, so it starts empty for each character: two characters
            // may share a tag, but one may not list it twice.
            std::set<std::int32_t> seen;
            for (const auto& tag : c.Tags) r.Require(seen.insert(tag->ID()).second, "Tags lists the tag " + tag->Name + " twice");
            c.Race = Reference(r, races, j, "Race");
            c.Class = Reference(r, classes, j, "Class");
            // The ability must be named. The level defaults to 1 and the slot to an empty string.
            for (const Json& a : r.Optional(j, "Abilities", Json::array()))
                c.Abilities.push_back({ContentFiles::Resolve(r, abilities, r.Required<std::int32_t>(a, "Ability"), "Abilities"), r.Optional(a, "Level", 1),
                                       r.Optional(a, "SlotID", std::string())});
            // Same shape as the abilities, without a slot; the level again defaults to 1.
            for (const Json& e : r.Optional(j, "Effects", Json::array()))
                c.Effects.push_back({ContentFiles::Resolve(r, effectsCache, r.Required<std::int32_t>(e, "Effect"), "Effects"), r.Optional(e, "Level", 1)});
        });
    database->Projectiles = ContentFiles::ReadEntities<Projectiles::RPGProjectileEntity>(
        file, json, "Projectiles", *database, [&](const ContentReader& r, const Json& j, Projectiles::RPGProjectileEntity& p) {
            // No check for repeats here, in contrast to the cue tags above.
            p.ProjectileTag = Reference(r, tags, j, "ProjectileTag");
        });
    database->AreaOfEffects = ContentFiles::ReadEntities<AOE::RPGAreaOfEffectEntity>(file, json, "AreaOfEffects", *database);
    database->Animations = ContentFiles::ReadEntities<Animations::RPGAnimationEntity>(
        file, json, "Animations", *database, [&](const ContentReader& r, const Json& j, Animations::RPGAnimationEntity& a) {
            const Json clip = r.Optional(j, "Clip", Json::object());
            // Falls back to the entity's own name, which relies on ReadEntities having set it
            // before it calls back.
            a.Clip.Name = r.Optional(clip, "Name", a.Name);
            a.Clip.Length = r.Finite(clip, "Length", 1.0f);
            a.Clip.Loop = r.Optional(clip, "Loop", false);
            // A missing length has become 1 by now and passes; a length given as 0 or less is
            // refused.
            r.Require(a.Clip.Length > 0, "Clip Length isn't positive");
            a.ApplyRootMotion = r.Optional(j, "ApplyRootMotion", false);
            a.Layer = r.Optional(j, "Layer", 0);
        });
    return database;
}

// Reads the JSON from ContentFile and leaves the rest to Load, so the same rules hold for sockets.
std::shared_ptr<RPGGameDatabase> RPGGameDatabase::LoadFromContent(const Core::SocketTransformGameDatabase* sockets)
{
    return Load(ContentFiles::ReadJson(ContentFile), sockets);
}

} // namespace Korrin::RPG
