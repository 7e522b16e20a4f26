#pragma once

#include <memory>
#include <string>

#include "framework/Core/GameDatabase.h"
#include "framework/RPG/Quests/QuestEntity.h"

namespace Korrin::RPG::Quests {

// The quests of one quest service; the service is registered under ServiceLocatorID.
class QuestsGameDatabase : public Core::GameDatabase {
public:
    void InitializeCache() override;
    std::string DatabaseName() const override { return "QuestsGameDatabase"; }

    std::shared_ptr<QuestEntity> GetQuestByEntityID(std::int32_t id) const { return GetEntityByEntityID(id, _questsCache); }
    std::shared_ptr<QuestEntity> AddQuest();

    std::string ServiceLocatorID;
    EntityList<QuestEntity> Quests;

private:
    EntityCache<QuestEntity> _questsCache;
};

} // namespace Korrin::RPG::Quests
