#include "game/Scenes/GameScenes.h"

#include "game/Scenes/SceneNames.h"

namespace DragRacing::Scenes {

void RegisterGameScenes(Engine::Runtime& runtime)
{
    runtime.RegisterScene(LoaderScene, [](Engine::SceneInstance&) {});
}

} // namespace DragRacing::Scenes
