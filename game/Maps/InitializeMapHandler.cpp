#include "game/Maps/InitializeMapHandler.h"

#include "engine/core/Log.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "framework/Worlds/WorldsGameDatabase.h"
#include "game/Races/RaceSession.h"

namespace DragRacing {

using Korrin::Architecture::AppServiceLocator;
using Korrin::Architecture::ServiceLocatorScope;

std::shared_ptr<Korrin::Worlds::MapEntity> InitializeMapHandler::PickMap() const
{
    auto& locator = AppServiceLocator::Instance();
    auto worlds = locator.Get<Korrin::Worlds::WorldsGameDatabase>(ServiceLocatorScope::Application);
    auto session = locator.Get<Races::RaceSession>(ServiceLocatorScope::Application);
    if (session && worlds)
        if (auto map = worlds->FindMap(session->MapID)) return map;
    return _debugMap;
}

void InitializeMapHandler::Activate()
{
    BaseTask::Activate();
    // The task never fails: a race without its track still runs, on an empty road.
    auto map = PickMap();
    auto data = map ? std::dynamic_pointer_cast<Korrin::Worlds::AdditiveSceneMapHandlerData>(map->HandlerData) : nullptr;
    auto* handler = _mapHandler.Get();
    if (!data || !handler) {
        Engine::Log::Error("[InitializeMapHandler] No map to load" + std::string(map ? " for map " + map->Name : "") + ".");
        Done(true);
        return;
    }
    handler->Load(*data, [self = Engine::Ref<InitializeMapHandler>(this)](bool) {
        if (self) self->Done(true);
    });
}

} // namespace DragRacing
