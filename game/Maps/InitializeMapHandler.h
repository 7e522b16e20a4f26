#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "framework/Tasks/BaseTask.h"
#include "framework/Worlds/AdditiveSceneMapHandler.h"
#include "framework/Worlds/MapEntity.h"

namespace DragRacing {

// Race start-up: loads the map the race session drew on top of the race scene, and is done once
// the map is there. Without a session, or for a map id the worlds hold no map of, the debug map.
class InitializeMapHandler : public Korrin::Tasks::BaseTask {
public:
    void Activate() override;

    // Set by the scene builder.
    std::shared_ptr<Korrin::Worlds::MapEntity> _debugMap;
    Engine::Ref<Korrin::Worlds::AdditiveSceneMapHandler> _mapHandler;

private:
    std::shared_ptr<Korrin::Worlds::MapEntity> PickMap() const;
};

} // namespace DragRacing
