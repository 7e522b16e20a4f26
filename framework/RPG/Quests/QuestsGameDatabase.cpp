/*
 * Adds quests to the database's list and builds from that list the cache GetQuestByEntityID looks
 * in, after the base class's own cache setup.
 */
#include "framework/RPG/Quests/QuestsGameDatabase.h"

namespace Korrin::RPG::Quests {

void QuestsGameDatabase::InitializeCache()
{
    GameDatabase::InitializeCache();
    InitializeEntitiesCache(Quests, _questsCache);
}

std::shared_ptr<QuestEntity> QuestsGameDatabase::AddQuest()
{
    auto entity = AddEntity<QuestEntity>(GetOrCreatePath("Quests") + "/" + QuestEntity::ASSET_FILE_NAME_PREFIX + ".asset");
    Quests.push_back(entity);
    return entity;
}

} // namespace Korrin::RPG::Quests
