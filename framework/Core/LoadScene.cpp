#include "framework/Core/LoadScene.h"

#include "engine/core/Runtime.h"

namespace Korrin::Core {

void LoadScene::OnStart()
{
    if (_loadOnStart) Load();
}

// A copy: a load done at once destroys this component, and with it _scene.
void LoadScene::Load()
{
    const std::string scene = _scene;
    Load(scene);
}

void LoadScene::Load(const std::string& scene)
{
    if (_async)
        StartRoutine(LoadAsync(scene));
    else
        Engine::Runtime::Current().LoadScene(scene);
}

Engine::Routine LoadScene::LoadAsync(std::string scene)
{
    auto operation = Engine::Runtime::Current().LoadSceneAsync(scene);
    while (!operation->IsDone()) co_await Engine::NextFrame{};
}

} // namespace Korrin::Core
