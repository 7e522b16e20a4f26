/*
 * Runs the game in-process for scene tests: a fresh data folder and a fixed UTC clock go in,
 * StartMenu carries the game from the Loader to the hub, and Click then plays it through pointer
 * events. Give, Held and Veteran reach the account and item database through the application scope
 * of the service locator, so they need the services that starting the game registers. Named finds
 * objects by name under the live canvases, and its result can go straight to Click, which turns
 * down null. One Runtime is shared by the driver, the frame renderer and the lookups.
 */
#pragma once

#include <filesystem>
#include <string>

#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/core/MainLoop.h"
#include "engine/core/TestDriver.h"
#include "engine/input/UiInput.h"
#include "engine/render/FrameRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "framework/RPG/AccountActor.h"
#include "framework/RPG/InventoryComponent.h"
#include "framework/RPG/ItemsGameDatabase.h"
#include "framework/RPG/RPGAttributesComponent.h"
#include "framework/RPG/RPGGameDatabase.h"
#include "framework/RPG/RPGTagsComponent.h"
#include "framework/UI/WindowManager.h"
#include "game/Core/TagID.h"
#include "game/Races/Onboarding.h"
#include "game/Scenes/GameScenes.h"
#include "game/Scenes/SceneNames.h"
#include "tests/game/Scenes/MenuStart.h"

namespace Testing {

// The game from a fresh data folder into the menu on a clock the test sets, played by clicks on
// what is drawn.
class MenuWorld : public ::testing::Test {
protected:
    static Engine::DateTime Start() { return Engine::DateTime(2026, 3, 2, 10, 0, 0, 0, Engine::DateTimeKind::Utc); }

    // The process id in the folder name keeps test processes running side by side out of each
    // other's data.
    explicit MenuWorld(const std::string& name)
        : data(std::filesystem::temp_directory_path() / ("zorvane-" + name + "-" + std::to_string(::getpid()))), driver(runtime), frames(runtime)
    {
        // Clears what an earlier process with the same id may have left, so the game starts
        // without saved data.
        std::filesystem::remove_all(data);
        std::filesystem::create_directories(data);
        runtime.PersistentDataPath = data.string();
        driver.SetUtcNow(Start());
    }
    ~MenuWorld() override
    {
        // The runtime is shut down while its folder still exists; removing the folder first would
        // pull it from under a running game.
        Engine::MainLoop::Shutdown(runtime);
        std::filesystem::remove_all(data);
    }
    bool StartMenu()
    {
        DragRacing::Scenes::RegisterGameScenes(runtime);
        runtime.LoadScene(DragRacing::Scenes::LoaderScene);
        const bool started = StepUntilMenu(runtime, driver, 900);
        driver.StepSeconds(0.5);
        return started;
    }

    template <class T>
    std::shared_ptr<T> Service() const
    {
        return Korrin::Architecture::AppServiceLocator::Instance().Get<T>(Korrin::Architecture::ServiceLocatorScope::Application);
    }
    Korrin::RPG::Items::InventoryComponent* Inventory() const
    {
        return Service<Korrin::RPG::AccountActor>()->GetComponentFromLocator<Korrin::RPG::Items::InventoryComponent>();
    }
    float Held(std::int32_t itemId) const
    {
        auto item = Service<Korrin::RPG::Items::ItemsGameDatabase>()->GetItemByEntityID(itemId);
        return item ? Inventory()->GetAmount(item.get()) : 0.0f;
    }
    void Give(std::int32_t itemId, float amount)
    {
        auto item = Service<Korrin::RPG::Items::ItemsGameDatabase>()->GetItemByEntityID(itemId);
        // A fatal assert in a void helper leaves only this helper: the calling test goes on
        // without the item.
        ASSERT_TRUE(item);
        Inventory()->Put({item, nullptr, 0, amount}, nullptr);
    }
    // Past the first race and the first campaign race.
    void Veteran()
    {
        auto account = Service<Korrin::RPG::AccountActor>();
        auto rpg = Service<Korrin::RPG::RPGGameDatabase>();
        account->GetComponentFromLocator<Korrin::RPG::RPGTagsComponent>()->AddTag(
            rpg->GetTagByEntityID(Korrin::RPG::Generated::TagID::Tutorial_FirstRaceDone));
        auto* attributes = account->GetComponentFromLocator<Korrin::RPG::RPGAttributesComponent>();
        for (auto id : {DragRacing::Onboarding::TournamentCounterID, DragRacing::Onboarding::CampaignCounterID}) {
            // The base value is set first and the attribute recalculated after it, so that readers
            // of the computed value see 1.
            attributes->GetAttributeByEntityID(id)->SetBaseValue(1);
            attributes->RecalculateAttribute(id);
        }
    }

    Engine::GameObject* Named(const std::string& name, Engine::GameObject* under = nullptr) const
    {
        if (under) return FindNamed(under, name);
        for (auto* canvas : runtime.FindObjectsOfType<Engine::Canvas>())
            if (auto* found = FindNamed(canvas->GetGameObject(), name)) return found;
        return nullptr;
    }
    // A click at the object's centre; false when it is not shown.
    bool Click(Engine::GameObject* object)
    {
        if (!object || !object->ActiveInHierarchy()) return false;
        // The layout is brought up to date before the rectangle is read, otherwise the click could
        // land where the object used to be.
        Engine::Canvas::ForceUpdateCanvases();
        const auto at = object->GetComponent<Engine::RectTransform>()->WorldRect().Center();
        auto& input = Engine::UiInput::Current();
        input.Clear();
        // Press and release share one point and one frame, so a single Step carries the whole
        // click. The input is cleared again afterwards, or the following steps would meet the same
        // events.
        input.Pointers = {{Engine::PointerEventType::Down, -1, at, {}}, {Engine::PointerEventType::Up, -1, at, {}}};
        driver.Step();
        input.Clear();
        driver.StepSeconds(0.3);
        return true;
    }
    template <class T>
    T* Focused() const
    {
        auto* manager = Korrin::UI::WindowManager::Existing();
        return manager ? dynamic_cast<T*>(manager->FocusedWindow()) : nullptr;
    }

    // The order matters: driver and frames are built from runtime, so it must be declared before
    // them and is destroyed after them.
    std::filesystem::path data;
    Engine::Runtime runtime;
    Engine::TestDriver driver;
    Engine::FrameRenderer frames;
};

} // namespace Testing
