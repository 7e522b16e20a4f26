/*
 * Start-up task that builds a quest service and makes it available application-wide under the
 * database's locator id. If a service is already registered under that id it is left alone, so
 * running the task again does not replace live quests.
 */
#include "framework/RPG/Quests/CreateQuestService.h"

#include "engine/core/Log.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "framework/RPG/Quests/QuestService.h"

namespace Korrin::RPG::Quests {

void CreateQuestService::Activate()
{
    BaseTask::Activate();
    auto& locator = Architecture::AppServiceLocator::Instance();
    if (!_questDatabase) {
        Engine::Log::Error("[CreateQuestService] " + GetGameObject()->Path() + " has no quest database.");
    } else if (!locator.Get<QuestService>(Architecture::ServiceLocatorScope::Application, _questDatabase->ServiceLocatorID)) {
        _questDatabase->InitializeCache();
        // The service is registered only after its quests are initialised, so no lookup can find
        // it half built.
        auto service = std::make_shared<QuestService>(_questDatabase);
        service->InitializeQuests(nullptr);
        locator.Register<QuestService>(service, Architecture::ServiceLocatorScope::Application, _questDatabase->ServiceLocatorID);
    }
    Done(true);
}

} // namespace Korrin::RPG::Quests
