#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/TestDriver.h"
#include "game/UI/MainMenu/MainMenuScreenPresenter.h"

namespace Testing {

// Steps the game from the Loader into the menu until the hub is shown.
inline bool StepUntilMenu(Engine::Runtime& runtime, Engine::TestDriver& driver, int frames = 900)
{
    return driver.StepUntil(
        [&] {
            auto* hub = runtime.FindObjectOfType<DragRacing::UI::MainMenuScreenPresenter>();
            return hub && hub->IsShowed();
        },
        frames);
}

// The first object of that name under root, depth first.
inline Engine::GameObject* FindNamed(Engine::GameObject* root, const std::string& name)
{
    if (!root) return nullptr;
    if (root->Name() == name) return root;
    for (auto* child : root->Children())
        if (auto* found = FindNamed(child, name)) return found;
    return nullptr;
}

} // namespace Testing
