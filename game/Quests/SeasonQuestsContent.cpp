/*
 * Turns season quest JSON into quest definitions and reward slots, and gives the save registry the
 * means to write and read the condition records. LoadQuests builds quests, objectives and
 * conditions, and IconOf picks art from the type of a condition built that way. LoadRewards
 * presents its slots as a reward track so that the track loader checks them. The condition kinds
 * are listed in the registration, in IconOf and in the branches of LoadQuests, so a new kind has
 * to be added to each.
 */
#include "game/Quests/SeasonQuestsContent.h"

#include <nlohmann/json.hpp>

#include "framework/Core/ContentError.h"
#include "framework/Core/ContentReader.h"
#include "framework/RPG/Quests/QuestObjectiveAggregatedConditionsHandler.h"
#include "framework/RPG/Quests/QuestSaveDataJson.h"
#include "game/Quests/AllDailySeasonQuestsCompletedQuestCondition.h"
#include "game/Quests/ClaimSponsorPayoutQuestCondition.h"
#include "game/Quests/ShiftQuestConditions.h"
#include "game/Quests/WinRaceQuestCondition.h"
#include "game/RewardSystems/RewardSystemData.h"

namespace DragRacing::Quests {

using Json = Korrin::RPG::Quests::QuestSaveDataJson::Json;
using Korrin::RPG::Quests::QuestConditionSaveData;
using Korrin::RPG::Quests::QuestSaveDataJson;

namespace {

// A missing count reads as 0, as in a new record. A count that is present must be a finite number
// of at least 0; anything else throws and is not clamped.
float ReadCurrent(const Json& json)
{
    const auto it = json.find("Current");
    if (it == json.end()) return 0;
    if (!it->is_number()) throw Korrin::RPG::Quests::QuestSaveDataError("Current is not a number");
    const float value = it->get<float>();
    if (!std::isfinite(value) || value < 0) throw Korrin::RPG::Quests::QuestSaveDataError("Current is out of range");
    return value;
}

// A quest file is an object whose list, when present, is a list.
void RequireList(const nlohmann::json& json, const char* key, const std::string& fileName)
{
    // An absent list passes here and is read as an empty one by the loaders. A key that is present
    // but holds null or an object fails.
    if (!json.is_object() || (json.contains(key) && !json.at(key).is_array()))
        Korrin::Core::ContentReader(fileName).Fail(std::string("expected an object with a \"") + key + "\" list");
}

// Registers how to create, write and read one counting record under its TypeFullName. The casts
// are not checked at run time, so they rely on the registry passing each function a record of the
// type registered with it.
template <class Record>
void RegisterCounting()
{
    QuestSaveDataJson::RegisterCondition(
        Record::TypeFullName,
        {[] { return std::make_shared<Record>(); },
         [](const QuestConditionSaveData& record, Json& json) { json["Current"] = static_cast<const Record&>(record).Current; },
         [](const Json& json, QuestConditionSaveData& record) { static_cast<Record&>(record).Current = ReadCurrent(json); }});
}

} // namespace

void SeasonQuestsContent::RegisterConditionKinds()
{
    RegisterCounting<WinRaceQuestConditionSaveData>();
    RegisterCounting<PerfectLaunchQuestConditionSaveData>();
    RegisterCounting<PerfectShiftQuestConditionSaveData>();
    RegisterCounting<ClaimSponsorPayoutQuestConditionSaveData>();
    using AllDaily = AllDailySeasonQuestsCompletedQuestConditionSaveData;
    // Registered by hand because this record also stores the daily period it last counted, which
    // the counting template does not write.
    QuestSaveDataJson::RegisterCondition(AllDaily::TypeFullName,
                                         {[] { return std::make_shared<AllDaily>(); },
                                          [](const QuestConditionSaveData& record, Json& json) {
                                              const auto& own = static_cast<const AllDaily&>(record);
                                              json["Current"] = own.Current;
                                              json["LastCountedDailyPeriodStartTicks"] = own.LastCountedDailyPeriodStartTicks;
                                          },
                                          [](const Json& json, QuestConditionSaveData& record) {
                                              auto& own = static_cast<AllDaily&>(record);
                                              own.Current = ReadCurrent(json);
                                              const auto it = json.find("LastCountedDailyPeriodStartTicks");
                                              // Without the field the record keeps the value it
                                              // has, which is -1 in a new one.
                                              if (it == json.end()) return;
                                              // A number written with a fraction is refused even
                                              // when whole: 5 passes and 5.0 does not. This keeps
                                              // the 64-bit tick value from passing through a
                                              // floating-point number.
                                              if (!it->is_number_integer())
                                                  throw Korrin::RPG::Quests::QuestSaveDataError("LastCountedDailyPeriodStartTicks is not an integer");
                                              own.LastCountedDailyPeriodStartTicks = it->get<std::int64_t>();
                                          }});
}

std::string SeasonQuestsContent::IconOf(const Korrin::RPG::Quests::QuestEntity& quest)
{
    // The first aggregated objective that has conditions decides the icon; objectives of another
    // type or with an empty list are passed over.
    for (const auto& objective : *quest.Objectives) {
        const auto* aggregated = dynamic_cast<const Korrin::RPG::Quests::QuestObjectiveAggregatedConditionsDefinition*>(objective.get());
        if (!aggregated || aggregated->Conditions.empty()) continue;
        const auto* condition = aggregated->Conditions.front().get();
        if (dynamic_cast<const WinRaceQuestConditionDefinition*>(condition)) return "art/ui/tracks/quest_win_race";
        if (dynamic_cast<const PerfectLaunchQuestConditionDefinition*>(condition)) return "art/ui/tracks/quest_perfect_launch";
        if (dynamic_cast<const PerfectShiftQuestConditionDefinition*>(condition)) return "art/ui/tracks/quest_perfect_shift";
        if (dynamic_cast<const ClaimSponsorPayoutQuestConditionDefinition*>(condition)) return "art/ui/tracks/quest_sponsor_payout";
        if (dynamic_cast<const AllDailySeasonQuestsCompletedQuestConditionDefinition*>(condition)) return "art/ui/tracks/quest_all_daily";
        // A first condition of some other type ends the search with no icon. Later conditions and
        // objectives are not tried.
        return {};
    }
    return {};
}

// Reads the quests in file order. Each is added to the database only after its objectives are
// complete, so the size of the list is also the position of the entry being read.
std::shared_ptr<Korrin::RPG::Quests::QuestsGameDatabase> SeasonQuestsContent::LoadQuests(const nlohmann::json& json, const std::string& fileName)
{
    RequireList(json, "Quests", fileName);
    auto database = std::make_shared<Korrin::RPG::Quests::QuestsGameDatabase>();
    const Korrin::Core::ContentReader quests(fileName, "Quests");
    for (const auto& entry : json.value("Quests", nlohmann::json::array())) {
        // Errors are placed by position until the ID is known, then by the ID through the record
        // reader below.
        const Korrin::Core::ContentReader at = quests.Position(database->Quests.size());
        auto quest = std::make_shared<Korrin::RPG::Quests::QuestEntity>();
        quest->_id = at.Required<std::int32_t>(entry, "ID");
        at.Require(quest->_id > 0, "ID must be positive");
        const Korrin::Core::ContentReader r = quests.Record(quest->_id);
        r.Guard([&] {
            quest->Name = r.Required<std::string>(entry, "Name");
            quest->Title = r.Optional(entry, "Title", std::string());
            quest->Description = r.Optional(entry, "Description", std::string());
            for (const auto& objective : r.Required<nlohmann::json>(entry, "Objectives")) {
                auto aggregated = std::make_shared<Korrin::RPG::Quests::QuestObjectiveAggregatedConditionsDefinition>();
                // Only the exact text "Any" selects Any. A missing value or any other text gives
                // All.
                aggregated->AggregationFunction = r.Optional(objective, "Aggregation", std::string("All")) == "Any"
                                                      ? Korrin::RPG::Quests::QuestObjectiveAggregationFunction::Any
                                                      : Korrin::RPG::Quests::QuestObjectiveAggregationFunction::All;
                for (const auto& condition : r.Required<nlohmann::json>(objective, "Conditions")) {
                    const auto kind = r.Required<std::string>(condition, "Kind");
                    // The default depends on the kind: AllDailySeasonQuestsCompleted without the
                    // field requires 1, and the other kinds 0.
                    const float required = r.Finite(condition, "Required", kind == "AllDailySeasonQuestsCompleted" ? 1.0f : 0.0f);
                    r.Require(required >= 0, "Required is out of range");
                    if (kind == "WinRace") {
                        auto definition = std::make_shared<WinRaceQuestConditionDefinition>();
                        const int type = r.Optional(condition, "RaceType", 0);
                        // Checked before the cast, because static_cast would turn any int into the
                        // enum: 5 passes and 6 is refused. A condition without the field uses 0.
                        r.Require(type >= 0 && type <= 5, "RaceType is out of range");
                        definition->RaceType = static_cast<Races::RaceSectionType>(type);
                        definition->Required = required;
                        aggregated->Conditions.push_back(definition);
                    } else if (kind == "PerfectLaunch") {
                        auto definition = std::make_shared<PerfectLaunchQuestConditionDefinition>();
                        definition->Required = required;
                        aggregated->Conditions.push_back(definition);
                    } else if (kind == "PerfectShift") {
                        auto definition = std::make_shared<PerfectShiftQuestConditionDefinition>();
                        definition->Required = required;
                        aggregated->Conditions.push_back(definition);
                    } else if (kind == "ClaimSponsorPayout") {
                        auto definition = std::make_shared<ClaimSponsorPayoutQuestConditionDefinition>();
                        definition->Required = required;
                        aggregated->Conditions.push_back(definition);
                    } else if (kind == "AllDailySeasonQuestsCompleted") {
                        auto definition = std::make_shared<AllDailySeasonQuestsCompletedQuestConditionDefinition>();
                        definition->Required = required;
                        aggregated->Conditions.push_back(definition);
                    } else {
                        // An unknown kind is reported as an error, so a misspelt condition cannot
                        // drop out of its objective unnoticed.
                        r.Fail("condition kind \"" + kind + "\" is unknown");
                    }
                }
                quest->Objectives->push_back(aggregated);
            }
        });
        database->Quests.push_back(quest);
    }
    return database;
}

// Wraps each slot in a made-up tier, lets RewardSystemData check and load the result, then copies
// the rewards back out. Error messages carry the file name followed by "Rewards".
std::shared_ptr<SeasonQuestRewardsData> SeasonQuestsContent::LoadRewards(const nlohmann::json& json, const Korrin::RPG::Items::ItemsGameDatabase& items,
                                                                         const Cars::CarPackCollection* packs, const std::string& fileName)
{
    RequireList(json, "Rewards", fileName);
    // The slots read as a track's tiers would, so item and pack references are checked alike.
    nlohmann::json track = {{"Tiers", nlohmann::json::array()}};
    int position = 0;
    for (const auto& slot : json.value("Rewards", nlohmann::json::array())) {
        ++position;
        // Tier and points both take the slot's position counted from 1, so the third slot becomes
        // tier 3 at 3 points. The numbers only give the loader the form it reads.
        track["Tiers"].push_back({{"Tier", position}, {"RequiredPoints", position}, {"Rewards", slot}});
    }
    auto rewards = std::make_shared<SeasonQuestRewardsData>();
    // An empty or missing list gives no slots and never reaches the track loader.
    if (position == 0) return rewards;
    // Takes the place of a null pack collection, so the loader is given a valid pointer. It is a
    // local and has to last through the Load call.
    Cars::CarPackCollection none;
    auto data = RewardSystems::RewardSystemData::Load(track, {&items, nullptr, packs ? packs : &none}, fileName + " Rewards");
    // Only the free and bonus rewards are kept, in the loader's tier order. SeasonQuestRewardsData
    // finds a slot by position, so this order matters.
    for (const auto& tier : data->Tiers) rewards->Slots.push_back({tier.Rewards.Free, tier.Rewards.Bonus});
    return rewards;
}

} // namespace DragRacing::Quests
