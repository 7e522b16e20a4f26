#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "framework/RPG/Quests/QuestSaveData.h"

namespace Korrin::RPG::Quests {

// A quest record that can't be read: bad JSON, a state out of range, an unknown type name.
class QuestSaveDataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Quest state records as JSON text: declared member names, states as integers, index maps as
// objects keyed by the decimal index, and "$type" ("<full name>, GameScripts") first in every
// nested record whose kind differs from the declared one. Type names come from saves and the
// cloud, so only the kinds registered here are ever made: one fixed registry, the framework's
// kinds built in and each game condition kind added once at start.
class QuestSaveDataJson final {
public:
    using Json = nlohmann::ordered_json;
    static constexpr const char* ModuleName = "GameScripts";

    struct ConditionKind {
        std::function<std::shared_ptr<QuestConditionSaveData>()> Create;
        std::function<void(const QuestConditionSaveData&, Json&)> Write; // the kind's own members
        std::function<void(const Json&, QuestConditionSaveData&)> Read;  // throws on bad values
    };

    // A name registered twice keeps its first kind.
    static void RegisterCondition(const std::string& fullName, ConditionKind kind);
    static bool IsRegisteredCondition(const std::string& fullName);

    static std::string Write(const QuestSaveData& record);
    static QuestSaveData Read(const std::string& text); // throws QuestSaveDataError
    // None, with a warning naming the quest, for a damaged record: the quest starts fresh.
    static std::optional<QuestSaveData> TryRead(const std::string& text, const std::string& quest);

    static Json ToJson(const QuestSaveData& record);
    static QuestSaveData FromJson(const Json& json);

private:
    static std::map<std::string, ConditionKind>& Conditions();
};

} // namespace Korrin::RPG::Quests
