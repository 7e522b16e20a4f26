#pragma once

#include <string>

#include "engine/core/Routine.h"
#include "framework/Core/LoadScene.h"

namespace Korrin::UI {

// Loads its scene after covering the screen with the fader under _screenFadeID (empty: no fade).
class LoadSceneWithFade : public Core::LoadScene {
public:
    using Core::LoadScene::Load;
    void Load() override;

    // Set by the scene builder.
    std::string _screenFadeID;

private:
    Engine::Routine FadeAndLoad();
};

} // namespace Korrin::UI
