/*
 * Picks the race's map and passes its scene data to the map handler, then reports the outcome
 * through Done. Activate fails at once when something needed is absent; otherwise the task stays
 * open until the load callback finishes it.
 */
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
    // Reached when a service is absent or the id finds no map. The debug map may itself be unset,
    // so the caller checks for null.
    return _debugMap;
}

void InitializeMapHandler::Activate()
{
    BaseTask::Activate();
    // A missing map, handler data or handler is a content error: the task fails with it rather
    // than leaving the race without a track or waiting for a load that never comes.
    auto map = PickMap();
    auto* handler = _mapHandler.Get();
    if (!map) {
        Engine::Log::Error("[InitializeMapHandler] No map to load: the race's map is unknown and there is no debug map.");
        Done(false);
        return;
    }
    // The cast gives null both for absent data and for data of another kind.
    auto data = std::dynamic_pointer_cast<Korrin::Worlds::AdditiveSceneMapHandlerData>(map->HandlerData);
    if (!data || !handler) {
        Engine::Log::Error("[InitializeMapHandler] Map '" + map->Name + "' cannot be loaded: " +
                           (data ? "the scene has no map handler." : "it has no additive-scene handler data."));
        Done(false);
        return;
    }
    // The load may outlast this task, so the callback holds a reference it can test instead of a
    // bare pointer. It keeps its own copy of the scene name for the message.
    handler->Load(*data, [self = Engine::Ref<InitializeMapHandler>(this), scene = data->Scene](bool loaded) {
        if (!self) return;
        if (!loaded) Engine::Log::Error("[InitializeMapHandler] The map scene '" + scene + "' did not load.");
        self->Done(loaded);
    });
}

} // namespace DragRacing
