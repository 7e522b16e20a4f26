/*
 * Loads the scene directly when no fader is named or found. Otherwise it starts the fade and loads
 * only after the fader's callback, so Load returns without waiting for the fade.
 */
#include "framework/UI/LoadSceneWithFade.h"

#include <memory>

#include "framework/Architecture/AppServiceLocator.h"
#include "framework/UI/BaseFader.h"

namespace Korrin::UI {

void LoadSceneWithFade::Load()
{
    if (_screenFadeID.empty()) {
        LoadScene::Load();
        return;
    }
    StartRoutine(FadeAndLoad());
}

Engine::Routine LoadSceneWithFade::FadeAndLoad()
{
    auto fader = Architecture::AppServiceLocator::Instance().Get<BaseFader>(Architecture::ServiceLocatorScope::Application, _screenFadeID);
    if (!fader) {
        LoadScene::Load();
        co_return;
    }
    // Shared with the callback, so the flag stays valid whichever of the two ends first. It is
    // tested before the first wait, so an immediate callback costs no extra frame.
    auto faded = std::make_shared<bool>(false);
    fader->FadeIn([faded] { *faded = true; });
    while (!*faded) co_await Engine::NextFrame{};
    LoadScene::Load();
}

} // namespace Korrin::UI
