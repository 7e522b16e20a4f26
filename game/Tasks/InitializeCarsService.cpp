/*
 * Builds the cars service on the registered car database and registers it for the application. The
 * database has to be registered first; without it the task logs an error, registers nothing and
 * ends as failed.
 */
#include "game/Tasks/InitializeCarsService.h"

#include "engine/core/Log.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "game/Cars/CarsService.h"
#include "game/Database/ZorvaneDatabase.h"

namespace DragRacing::Services {

void InitializeCarsService::Activate()
{
    BaseTask::Activate();
    using Korrin::Architecture::ServiceLocatorScope;
    auto& locator = Korrin::Architecture::AppServiceLocator::Instance();
    auto database = locator.Get<ZorvaneDatabase>(ServiceLocatorScope::Application);
    if (!database) {
        Engine::Log::Error("[InitializeCarsService] ZorvaneDatabase is not registered in Application scope.");
        Done(false);
        // Without this return the task would build the service on a null database and report a
        // second result.
        return;
    }
    locator.Register<Cars::CarsService>(std::make_shared<Cars::CarsService>(database), ServiceLocatorScope::Application);
    Done(true);
}

} // namespace DragRacing::Services
