#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "framework/Worlds/AdditiveSceneMapHandlerData.h"
#include "framework/Worlds/IMapHandler.h"

namespace Korrin::Worlds {

// Loads a map's scene on top of the loaded ones and initialises the pawns it brings. One map at
// a time: Unload unloads the scene of the last Load.
class AdditiveSceneMapHandler : public Engine::Component, public IMapHandler<AdditiveSceneMapHandlerData> {
public:
    void Load(const AdditiveSceneMapHandlerData& data, Completed completed) override;
    void Unload(Completed completed) override;

    const std::string& LoadedScene() const { return _scene; }

private:
    static Engine::Routine LoadRoutine(std::string scene, Completed completed);
    static Engine::Routine UnloadRoutine(std::string scene, Completed completed);

    std::string _scene;
};

} // namespace Korrin::Worlds
