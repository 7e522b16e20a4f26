/*
 * Creates the remote configuration service if none is registered and publishes it under its own
 * type and the general interface.
 */
#include "game/Tasks/InitializeZorvaneRemoteConfig.h"

#include "framework/Architecture/AppServiceLocator.h"
#include "game/Services/Online/PersistentDeviceID.h"
#include "game/Services/ZorvaneRemoteConfig.h"

namespace DragRacing::Services {

using Korrin::Architecture::AppServiceLocator;
using Korrin::Architecture::ServiceLocatorScope;

void InitializeZorvaneRemoteConfig::Activate()
{
    BaseTask::Activate();
    auto& locator = AppServiceLocator::Instance();
    if (!locator.Get<ZorvaneRemoteConfig>(ServiceLocatorScope::Application)) {
        // With the flag off the service gets an empty custom user id.
        const std::string customUserId = _usePersistentDeviceIdAsCustomUserId ? Online::PersistentDeviceID::GetID() : std::string();
        auto service = std::make_shared<ZorvaneRemoteConfig>(_productionEnvironmentId, customUserId);
        locator.Register<ZorvaneRemoteConfig>(service, ServiceLocatorScope::Application);
        locator.Register<Korrin::VantorServices::RemoteConfig::IRemoteConfigService>(service, ServiceLocatorScope::Application);
        // Started after both registrations, so the service can already be found while the fetch
        // runs; a second run does not fetch again from here.
        service->RefreshAsync();
    }
    Done(true);
}

} // namespace DragRacing::Services
