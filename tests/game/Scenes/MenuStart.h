#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/TestDriver.h"
#include "framework/UI/WindowManager.h"
#include "game/Races/Onboarding.h"
#include "game/UI/FirstCar/BuyFirstCarPresenter.h"
#include "game/UI/MainMenu/MainMenuScreenPresenter.h"

namespace Testing {

// Steps the game from the Loader into the menu until the hub is shown. A new player meets the
// first-car window instead; these tests play a player past the first race, so it is set aside
// (sawFirstCar tells whether it came).
inline bool StepUntilMenu(Engine::Runtime& runtime, Engine::TestDriver& driver, int frames = 900, bool* sawFirstCar = nullptr)
{
    auto hubShown = [&] {
        auto* hub = runtime.FindObjectOfType<DragRacing::UI::MainMenuScreenPresenter>(true);
        return hub && hub->IsShowed();
    };
    auto firstCarShown = [&] {
        auto* prompt = runtime.FindObjectOfType<DragRacing::UI::BuyFirstCarPresenter>(true);
        return prompt && prompt->IsShowed();
    };
    if (!driver.StepUntil([&] { return hubShown() || firstCarShown(); }, frames)) return false;
    if (sawFirstCar) *sawFirstCar = firstCarShown();
    if (hubShown()) return true;
    if (auto* onboarding = DragRacing::Onboarding::Instance()) onboarding->SetFirstRaceDone();
    auto* manager = Korrin::UI::WindowManager::Existing();
    auto* hub = runtime.FindObjectOfType<DragRacing::UI::MainMenuScreenPresenter>(true);
    if (!manager || !hub) return false;
    manager->Open(hub, false);
    return driver.StepUntil(hubShown, frames);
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
