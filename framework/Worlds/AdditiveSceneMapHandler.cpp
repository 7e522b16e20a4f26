#include "framework/Worlds/AdditiveSceneMapHandler.h"

#include <memory>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "framework/Core/Pawn.h"

namespace Korrin::Worlds {

void AdditiveSceneMapHandler::Load(const AdditiveSceneMapHandlerData& data, Completed completed)
{
    _scene = data.Scene;
    StartRoutine(LoadRoutine(_scene, std::move(completed)));
}

void AdditiveSceneMapHandler::Unload(Completed completed)
{
    StartRoutine(UnloadRoutine(_scene, std::move(completed)));
}

Engine::Routine AdditiveSceneMapHandler::LoadRoutine(std::string scene, Completed completed)
{
    auto& runtime = Engine::Runtime::Current();
    std::shared_ptr<Engine::AsyncOperation> operation = runtime.LoadSceneAsync(scene, Engine::LoadSceneMode::Additive);
    co_await operation;
    // An unknown scene or a failed load (the engine has logged which): the map completes as failed,
    // so whoever waits for it can give up instead of waiting forever.
    if (!operation || !operation->Scene()) {
        Engine::Log::Error("[MapHandler] The map scene '" + scene + "' could not be loaded.");
        if (completed) completed(false);
        co_return;
    }
    // Pawns initialised before are left alone by their own guard.
    for (Core::Pawn* pawn : runtime.FindObjectsOfType<Core::Pawn>()) pawn->Initialize();
    if (completed) completed(true);
}

Engine::Routine AdditiveSceneMapHandler::UnloadRoutine(std::string scene, Completed completed)
{
    auto& runtime = Engine::Runtime::Current();
    Engine::SceneInstance* loaded = runtime.GetSceneByName(scene);
    if (!loaded) {
        Engine::Log::Error("Scene '" + scene + "' couldn't be unloaded because it is not loaded.");
        co_return;
    }
    std::shared_ptr<Engine::AsyncOperation> operation = runtime.UnloadSceneAsync(loaded);
    co_await operation;
    if (completed) completed(true);
}

} // namespace Korrin::Worlds
