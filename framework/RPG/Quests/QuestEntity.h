#pragma once

#include <memory>
#include <vector>

#include "framework/Core/GameDatabaseEntity.h"
#include "framework/RPG/Quests/QuestObjectiveHandler.h"
#include "framework/RPG/Quests/QuestReward.h"
#include "framework/RPG/RPGTagEntity.h"

namespace Korrin::RPG::Quests {

using QuestTagList = std::vector<std::shared_ptr<RPGTagEntity>>;

// A quest: its objectives in order, the tags that start, block and end it, what it grants.
class QuestEntity final : public Core::GameDatabaseEntity {
public:
    static constexpr const char* ASSET_FILE_NAME_PREFIX = "Quest";
    std::string AssetFileNamePrefix() const override { return ASSET_FILE_NAME_PREFIX; }

    QuestTagList Tags;
    QuestTagList ActivationRequiredTags;
    QuestTagList ActivationBlockedTags;
    QuestTagList DeactivateQuestsWithTags;
    QuestTagList InProgressGrantedTags;
    QuestTagList OnSuccessGrantedTags;
    QuestTagList OnFailedGrantedTags;
    std::vector<std::shared_ptr<QuestReward>> Rewards;
    // None stands for content without an objective list.
    std::shared_ptr<std::vector<std::shared_ptr<QuestObjectiveDefinition>>> Objectives =
        std::make_shared<std::vector<std::shared_ptr<QuestObjectiveDefinition>>>();
};

} // namespace Korrin::RPG::Quests
