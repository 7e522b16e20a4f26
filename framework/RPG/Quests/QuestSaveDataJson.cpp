/*
 * Turns quest records into JSON and back. Writing walks from the quest to its objectives and their
 * conditions; reading walks the same tree, picks each nested kind by its type name and throws as
 * soon as a check fails. Both directions use the condition registry, so a game kind has to be
 * registered before records that hold it are written or read.
 */
#include "framework/RPG/Quests/QuestSaveDataJson.h"

#include <charconv>

#include "engine/core/Log.h"

namespace Korrin::RPG::Quests {

namespace {

using Json = QuestSaveDataJson::Json;

std::string Tagged(const char* fullName)
{
    return std::string(fullName) + ", " + QuestSaveDataJson::ModuleName;
}

// The caller passes the highest value of E as max: 4 for quests, 3 for objectives and conditions.
// A new state at the end of an enum needs that limit raised, or records that hold it are refused.
template <class E>
E ReadState(const Json& json, int max)
{
    auto it = json.find("State");
    // A record without a State reads as 0, which is Inactive in all three enums.
    if (it == json.end()) return static_cast<E>(0);
    if (!it->is_number_integer()) throw QuestSaveDataError("a State is not an integer");
    // Taken as 64 bits before the range check, so 4294967298 is refused instead of being cut down
    // to 2.
    const auto value = it->get<std::int64_t>();
    if (value < 0 || value > max) throw QuestSaveDataError("State " + std::to_string(value) + " is out of range");
    return static_cast<E>(value);
}

// The whole key has to be a decimal number that fits an int: "12" gives 12, while "", "1x", "+1"
// and "-1" throw.
int ReadIndex(const std::string& key)
{
    int index = 0;
    auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), index);
    if (error != std::errc() || end != key.data() + key.size() || index < 0) throw QuestSaveDataError("\"" + key + "\" is not an index");
    return index;
}

// The type a nested record names, without the module; empty when it names none.
std::string TypeOf(const Json& json)
{
    auto it = json.find("$type");
    if (it == json.end()) return {};
    if (!it->is_string()) throw QuestSaveDataError("a $type is not text");
    std::string name = it->get<std::string>();
    const std::string suffix = std::string(", ") + QuestSaveDataJson::ModuleName;
    // Cuts the module off only when a name is left before it: "A.B, GameScripts" becomes "A.B". A
    // name without the module comes back whole, so both spellings are accepted.
    if (name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0) name.resize(name.size() - suffix.size());
    return name;
}

// Needed before find, which reports a member as missing on an array or a number, so that a
// malformed record would read as an empty one. Returns its argument, so a loop header can check
// and walk in one expression.
const Json& Object(const Json& json, const char* what)
{
    if (!json.is_object()) throw QuestSaveDataError(std::string(what) + " is not a record");
    return json;
}

} // namespace

std::map<std::string, QuestSaveDataJson::ConditionKind>& QuestSaveDataJson::Conditions()
{
    // Built on first use, so a registration that runs during static initialisation finds the map
    // ready.
    static std::map<std::string, ConditionKind> kinds;
    return kinds;
}

void QuestSaveDataJson::RegisterCondition(const std::string& fullName, ConditionKind kind)
{
    // FromJson handles the base name without the registry and calls Create without a check, so
    // neither a base name nor a kind lacking Create may get in. Write and Read may be empty.
    if (fullName == QuestConditionSaveData::TypeFullName || !kind.Create) return;
    Conditions().emplace(fullName, std::move(kind));
}

bool QuestSaveDataJson::IsRegisteredCondition(const std::string& fullName)
{
    return Conditions().count(fullName) > 0;
}

Json QuestSaveDataJson::ToJson(const QuestSaveData& record)
{
    Json json = Json::object();
    json["State"] = static_cast<int>(record.State);
    Json objectives = Json::object();
    for (const auto& [index, objective] : record.ObjectivesSaveData) {
        // Left out rather than written as null, because FromJson demands a record under each index
        // it finds.
        if (!objective) continue;
        Json o = Json::object();
        auto* aggregated = dynamic_cast<const QuestObjectiveAggregatedConditionsSaveData*>(objective.get());
        if (aggregated) o["$type"] = Tagged(QuestObjectiveAggregatedConditionsSaveData::TypeFullName);
        o["State"] = static_cast<int>(objective->State);
        if (aggregated) {
            Json conditions = Json::object();
            for (const auto& [conditionIndex, condition] : aggregated->ConditionsSaveData) {
                if (!condition) continue;
                Json c = Json::object();
                const std::string type = condition->TypeName();
                auto kind = Conditions().find(type);
                // The base kind is not in the registry, so it gets no "$type" and just its State;
                // the same goes for a kind that was not registered.
                if (kind != Conditions().end()) c["$type"] = Tagged(condition->TypeName());
                c["State"] = static_cast<int>(condition->State);
                if (kind != Conditions().end() && kind->second.Write) kind->second.Write(*condition, c);
                conditions[std::to_string(conditionIndex)] = std::move(c);
            }
            o["ConditionsSaveData"] = std::move(conditions);
        }
        objectives[std::to_string(index)] = std::move(o);
    }
    json["ObjectivesSaveData"] = std::move(objectives);
    return json;
}

QuestSaveData QuestSaveDataJson::FromJson(const Json& json)
{
    QuestSaveData record;
    Object(json, "the quest record");
    record.State = ReadState<QuestState>(json, 4);
    auto objectives = json.find("ObjectivesSaveData");
    // A missing or null map means no objectives; any other value that is not an object throws.
    if (objectives == json.end() || objectives->is_null()) return record;
    for (const auto& [key, value] : Object(*objectives, "ObjectivesSaveData").items()) {
        const int index = ReadIndex(key);
        Object(value, "an objective record");
        const std::string type = TypeOf(value);
        std::shared_ptr<QuestObjectiveSaveData> objective;
        if (type.empty() || type == QuestObjectiveSaveData::TypeFullName) {
            objective = std::make_shared<QuestObjectiveSaveData>();
        } else if (type == QuestObjectiveAggregatedConditionsSaveData::TypeFullName) {
            auto aggregated = std::make_shared<QuestObjectiveAggregatedConditionsSaveData>();
            auto conditions = value.find("ConditionsSaveData");
            if (conditions != value.end() && !conditions->is_null()) {
                for (const auto& [conditionKey, c] : Object(*conditions, "ConditionsSaveData").items()) {
                    Object(c, "a condition record");
                    const std::string conditionType = TypeOf(c);
                    std::shared_ptr<QuestConditionSaveData> condition;
                    // Stays null for the base kind, which has nothing beyond State to read.
                    const ConditionKind* kind = nullptr;
                    if (conditionType.empty() || conditionType == QuestConditionSaveData::TypeFullName) {
                        condition = std::make_shared<QuestConditionSaveData>();
                    } else {
                        auto found = Conditions().find(conditionType);
                        // One unknown name fails the whole quest record, not just this condition.
                        if (found == Conditions().end()) throw QuestSaveDataError("unknown condition record type \"" + conditionType + "\"");
                        kind = &found->second;
                        condition = kind->Create();
                    }
                    condition->State = ReadState<QuestConditionState>(c, 3);
                    // Runs after State is set, so a kind's own Read can rely on it.
                    if (kind && kind->Read) kind->Read(c, *condition);
                    aggregated->ConditionsSaveData[ReadIndex(conditionKey)] = std::move(condition);
                }
            }
            objective = std::move(aggregated);
        } else {
            throw QuestSaveDataError("unknown objective record type \"" + type + "\"");
        }
        objective->State = ReadState<QuestObjectiveState>(value, 3);
        record.ObjectivesSaveData[index] = std::move(objective);
    }
    return record;
}

std::string QuestSaveDataJson::Write(const QuestSaveData& record)
{
    return ToJson(record).dump();
}

QuestSaveData QuestSaveDataJson::Read(const std::string& text)
{
    try {
        return FromJson(Json::parse(text));
    } catch (const Json::exception& error) {
        throw QuestSaveDataError(error.what());
    }
}

std::optional<QuestSaveData> QuestSaveDataJson::TryRead(const std::string& text, const std::string& quest)
{
    try {
        return Read(text);
    } catch (const std::exception& error) {
        Engine::Log::Warning("[QuestSaveDataJson] The saved state of quest " + quest + " is damaged (" + error.what() + "); the quest starts afresh.");
        return std::nullopt;
    }
}

} // namespace Korrin::RPG::Quests
