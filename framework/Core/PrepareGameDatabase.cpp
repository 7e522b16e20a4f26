#include "framework/Core/PrepareGameDatabase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/Architecture/AppServiceLocator.h"

namespace Korrin::Core {

void PrepareGameDatabase::Activate()
{
    BaseTask::Activate();
    auto& locator = Architecture::AppServiceLocator::Instance();
    GameDatabase* database = _gameDatabase.get();
    if (database && !locator.Get(std::type_index(typeid(*database)), _serviceLocatorScope, id)) {
        try {
            database->InitializeCache();
        } catch (const ContentError& error) {
            // Said here and now, with the database and the id, instead of a start-up that waits.
            Engine::Log::Error("[PrepareGameDatabase] " + GetGameObject()->Path() + ": " + error.what());
            Done(false);
            return;
        }
        locator.RegisterAsRuntimeType(_gameDatabase, _serviceLocatorScope, id);
    }
    Done(true);
}

} // namespace Korrin::Core
