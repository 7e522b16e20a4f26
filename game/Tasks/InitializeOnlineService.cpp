#include "game/Tasks/InitializeOnlineService.h"

#include "framework/Architecture/AppServiceLocator.h"
#include "game/Saves/SlotSharedSaveData.h"
#include "game/Services/Online/OnlineService.h"

namespace DragRacing::Services::Online {

using Korrin::Architecture::AppServiceLocator;
using Korrin::Architecture::ServiceLocatorScope;

void InitializeOnlineService::Activate()
{
    BaseTask::Activate();
    auto& locator = AppServiceLocator::Instance();
    // The loaded shared save's section; the save manager registers the save before this step runs.
    std::optional<OnlineServiceSaveData> saveData;
    if (auto shared = locator.Get<Saves::SlotSharedSaveData>(ServiceLocatorScope::Application))
        saveData = shared->OnlineService;
    // A test or tool may register its own HTTP client; the game uses the engine's.
    auto http = locator.Get<Engine::IHttpClient>(ServiceLocatorScope::Application);
    // Replaces any earlier client; its requests still running keep it alive until they end.
    auto service = OnlineService::Create(_prodServerUrl, _gameName, std::move(saveData), std::move(http));
    locator.Register<OnlineService>(service, ServiceLocatorScope::Application);
    Done(true);
}

} // namespace DragRacing::Services::Online
