#pragma once

#include <memory>

#include "framework/RPG/GenerateItemData.h"
#include "framework/RPG/RPGTagEntity.h"

namespace Korrin::RPG::Quests {

// A reward of a quest entity. Whether it was paid is kept by each quest made from the entity,
// so a quest that comes back (a new period) pays again.
class QuestReward {
public:
    virtual ~QuestReward() = default;
    virtual void OnClaimReward() = 0;
};

// Rolls an item from the record and puts it into the account's inventory.
class QuestRewardGenerateItem final : public QuestReward {
public:
    void OnClaimReward() override;

    std::shared_ptr<Items::GenerateItemData> GenerateItemData;
};

// Grants a tag to the account actor.
class QuestRewardGrantTag final : public QuestReward {
public:
    void OnClaimReward() override;

    std::shared_ptr<RPGTagEntity> Tag;
};

} // namespace Korrin::RPG::Quests
