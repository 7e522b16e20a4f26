#pragma once

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "framework/RPG/ItemsGameDatabase.h"
#include "framework/RPG/Quests/QuestsGameDatabase.h"
#include "game/Cars/CarPackCollection.h"
#include "game/Quests/SeasonQuestRewardsData.h"

namespace DragRacing::Quests {

// The season quests' content and the JSON forms of their condition records. The five condition
// kinds are the only ones a saved "$type" can name.
class SeasonQuestsContent final {
public:
    static constexpr const char* DailyContentFile = "DailySeasonQuests.json";
    static constexpr const char* WeeklyContentFile = "WeeklySeasonQuests.json";

    // Adds the five kinds to the quest record registry; repeating it changes nothing.
    static void RegisterConditionKinds();

    // {"Quests": [{"ID", "Name", "Objectives": [{"Conditions": [{"Kind", "Required", "RaceType"}]}]}]}
    // with the ids kept as written; {"Rewards": [{"Free": slot, "Bonus": slot}]} as the tracks write
    // slots. A bad entry is a content error.
    static std::shared_ptr<Korrin::RPG::Quests::QuestsGameDatabase> LoadQuests(const nlohmann::json& json, const std::string& fileName);
    // The art of the quest's first condition kind ("art/ui/tracks/quest_win_race", ...); empty
    // for a quest without conditions.
    static std::string IconOf(const Korrin::RPG::Quests::QuestEntity& quest);
    static std::shared_ptr<SeasonQuestRewardsData> LoadRewards(const nlohmann::json& json, const Korrin::RPG::Items::ItemsGameDatabase& items,
                                                               const Cars::CarPackCollection* packs, const std::string& fileName);
};

} // namespace DragRacing::Quests
