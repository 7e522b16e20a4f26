/*
 * Collects what the speed service depends on from the application locator, builds the service with
 * the scene's settings and registers it, then reports the task as done.
 */
#include "framework/GameSpeed/InitializeGameSpeedService.h"

#include "framework/Architecture/AppServiceLocator.h"
#include "framework/Core/ITimeService.h"
#include "framework/GameSpeed/GameSpeedService.h"
#include "framework/GameSpeed/IGameSpeedSaveProvider.h"

namespace Korrin::GameSpeed {

void InitializeGameSpeedService::Activate()
{
    BaseTask::Activate();
    using Architecture::ServiceLocatorScope;
    auto& locator = Architecture::AppServiceLocator::Instance();
    if (!locator.Get<IGameSpeedService>(ServiceLocatorScope::Application)) {
        // May be null, and the service then refuses modifiers with an expiry, so the time service
        // has to be registered before this task runs.
        auto timeService = locator.Get<Core::ITimeService>(ServiceLocatorScope::Application);
        auto provider = locator.Get<IGameSpeedSaveProvider>(ServiceLocatorScope::Application);
        // Without a provider there is no saved record, and the service starts from
        // _initialSpeedIndex.
        std::shared_ptr<const GameSpeedServiceSaveData> saved = provider ? provider->GetGameSpeedSaveData() : nullptr;
        auto service = std::make_shared<GameSpeedService>(_speedValues, _initialSpeedIndex, _minSpeed, _maxSpeed,
                                                          std::make_shared<ModifierStackLimit>(_modifierStackLimit), saved, timeService);
        locator.Register<IGameSpeedService>(service, ServiceLocatorScope::Application);
    }
    Done(true);
}

} // namespace Korrin::GameSpeed
