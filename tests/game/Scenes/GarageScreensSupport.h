/*
 * Gives the garage window tests a running game with its own data folder, a player who has cars and
 * money, and ways to click and to look at the result. The constructor takes the game to the menu,
 * and a test then checks started and calls Veteran before it opens windows. Services are fetched
 * from the application scope on each use, so the helpers and the game work on the same objects.
 * Changes and clicks are followed by a few steps of the driver, which let the windows react before
 * the test reads them.
 */
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/core/MainLoop.h"
#include "engine/core/Runtime.h"
#include "engine/core/TestDriver.h"
#include "engine/render/FrameRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "framework/RPG/AccountActor.h"
#include "framework/RPG/InventoryComponent.h"
#include "framework/RPG/ItemsGameDatabase.h"
#include "framework/RPG/RPGAttributesComponent.h"
#include "framework/RPG/RPGGameDatabase.h"
#include "framework/RPG/RPGTagsComponent.h"
#include "framework/UI/WindowManager.h"
#include "game/Cars/CarsService.h"
#include "game/Cars/CarsShopService.h"
#include "game/Cars/GarageService.h"
#include "game/Core/TagID.h"
#include "game/Database/ZorvaneDatabase.h"
#include "game/Cars/CarEntity.h"
#include "game/Races/Onboarding.h"
#include "game/Scenes/GameScenes.h"
#include "game/Scenes/SceneNames.h"
#include "game/UI/CarDesignView.h"
#include "tests/game/Scenes/MenuStart.h"
#include "tests/support/UiDriver.h"

namespace Testing {

// The game from a fresh data folder into the menu, with a veteran player owning the given
// cars (the first one selected), played by clicks on what is drawn.
class GarageScreensFixture : public ::testing::Test {
protected:
    using AppServiceLocator = Korrin::Architecture::AppServiceLocator;
    using ServiceLocatorScope = Korrin::Architecture::ServiceLocatorScope;

    // The process id keeps test processes that run at the same time out of each other's folders.
    // Tests within one process share the name, so the folder is emptied first.
    GarageScreensFixture()
        : data(std::filesystem::temp_directory_path() / ("zorvane-garage-" + std::to_string(::getpid()))), driver(runtime), ui(driver),
          frames(runtime)
    {
        std::filesystem::remove_all(data);
        std::filesystem::create_directories(data);
        // Has to be set before the loader scene starts, so that the game begins with the empty
        // folder.
        runtime.PersistentDataPath = data.string();
        DragRacing::Scenes::RegisterGameScenes(runtime);
        runtime.LoadScene(DragRacing::Scenes::LoaderScene);
        started = StepUntilMenu(runtime, driver, 900);
        driver.StepSeconds(0.5);
    }
    // The game is shut down before its data folder is deleted, so it never runs on a missing
    // folder.
    ~GarageScreensFixture() override
    {
        Engine::MainLoop::Shutdown(runtime);
        std::filesystem::remove_all(data);
    }

    template <class T>
    static std::shared_ptr<T> App()
    {
        return AppServiceLocator::Instance().Get<T>(ServiceLocatorScope::Application);
    }

    // A player past the first race and the first tournament race, with these car models.
    void Veteran(std::initializer_list<std::int32_t> carIds)
    {
        auto garage = App<DragRacing::Services::GarageService>();
        auto shop = App<DragRacing::Cars::CarsShopService>();
        auto database = App<DragRacing::ZorvaneDatabase>();
        // Unlocking a car's pack is what puts the car into the garage. At least one id is needed,
        // because the first car is selected next.
        for (auto id : carIds) shop->UnlockPack(database->GetCar(id)->CarPack);
        garage->SelectCar(garage->Cars().front());
        auto account = App<Korrin::RPG::AccountActor>();
        auto rpg = App<Korrin::RPG::RPGGameDatabase>();
        account->GetComponentFromLocator<Korrin::RPG::RPGTagsComponent>()->AddTag(
            rpg->GetTagByEntityID(Korrin::RPG::Generated::TagID::Tutorial_FirstRaceDone));
        auto* attributes = account->GetComponentFromLocator<Korrin::RPG::RPGAttributesComponent>();
        // The new base value goes in first and the recalculation follows, since it works from that
        // value.
        attributes->GetAttributeByEntityID(DragRacing::Onboarding::TournamentCounterID)->SetBaseValue(1);
        attributes->RecalculateAttribute(DragRacing::Onboarding::TournamentCounterID);
    }

    static Korrin::RPG::Items::InventoryComponent* Wallet()
    {
        return App<Korrin::RPG::AccountActor>()->GetComponentFromLocator<Korrin::RPG::Items::InventoryComponent>();
    }
    static std::shared_ptr<Korrin::RPG::Items::ItemEntity> Item(std::int32_t id)
    {
        return App<Korrin::RPG::Items::ItemsGameDatabase>()->GetItemByEntityID(id);
    }
    static float Amount(std::int32_t id) { return Wallet()->GetAmount(Item(id).get()); }
    // Sets the wallet's amount of the item (coins 1, gems 3).
    void SetAmount(std::int32_t id, float amount)
    {
        // Only the difference is moved: with 30 held and 10 wanted, 20 are taken; with 10 held and
        // 30 wanted, 20 are put in. Equal amounts change nothing.
        const float held = Amount(id);
        if (held > amount) Wallet()->Take(Item(id), held - amount, nullptr, nullptr);
        if (held < amount) Wallet()->Put(Korrin::RPG::Items::ItemFactoryData{Item(id), nullptr, 0, amount - held}, nullptr);
        driver.Step(2);
    }

    template <class T>
    bool Focused() const
    {
        // False as well when there is no window manager or no focused window, since the cast of a
        // null pointer gives null. A window of a class derived from T counts too.
        auto* manager = Korrin::UI::WindowManager::Existing();
        return manager && dynamic_cast<T*>(manager->FocusedWindow());
    }
    bool Click(const std::string& name)
    {
        // Reports whether the click was sent, not whether it had an effect: a refused purchase
        // still returns true. Time is stepped in either case.
        const bool sent = ui.Click(name);
        driver.StepSeconds(0.3);
        return sent;
    }
    bool Click(Engine::GameObject* object)
    {
        const bool sent = ui.Click(object);
        driver.StepSeconds(0.3);
        return sent;
    }
    // Until no car picture is still being captured.
    bool PicturesDone(Engine::GameObject* root, int frames = 600)
    {
        // The pictures are collected anew at each check, so ones that appear during the wait are
        // included. A root without pictures is done at once.
        return driver.StepUntil(
            [root] {
                for (auto* picture : root->GetComponentsInChildren<DragRacing::UI::CarDesignView>(false))
                    if (!picture->Shown()) return false;
                return true;
            },
            frames);
    }
    // Whether the picture widget's image is drawn and, inside it, the screen shows a car: several
    // probes in its middle differ from the colour at its corner (the panel behind it).
    bool PictureDrawn(Engine::GameObject* picture)
    {
        auto* image = picture ? picture->Find("Picture")->GetComponent<Engine::Image>() : nullptr;
        // Draws a fresh frame, so that the lookup and the pixels below reflect the current state.
        driver.Step();
        const auto* drawn = image ? frames.LastFrame().FindBySource(image) : nullptr;
        if (!drawn) return false;
        auto pixels = frames.Rasterize();
        const auto& box = drawn->Bounds;
        // Two pixels inside the box, to keep clear of its edge.
        const Engine::Color corner = pixels->GetPixel(static_cast<int>(box.xMin() + 2), static_cast<int>(box.yMin() + 2));
        int differing = 0;
        // Probes a grid of 5 by 5 points in the middle third of the box: i = 1 gives 0.33 of the
        // width and i = 5 gives 0.67, so a box 300 wide is sampled from 100 to 200 past its left
        // edge.
        for (int i = 1; i < 6; ++i)
            for (int j = 1; j < 6; ++j) {
                const auto c = pixels->GetPixel(static_cast<int>(box.xMin() + box.width * (0.25f + 0.5f * i / 6)),
                                                static_cast<int>(box.yMin() + box.height * (0.25f + 0.5f * j / 6)));
                // The three channel differences are added up: 0.04 in each makes 0.12 and doesn't
                // count, 0.06 makes 0.18 and does. Alpha is ignored.
                if (std::abs(c.r - corner.r) + std::abs(c.g - corner.g) + std::abs(c.b - corner.b) > 0.15f) ++differing;
            }
        // Three of the 25 probes are enough, as a car need not cover the whole middle.
        return differing >= 3;
    }

    std::filesystem::path data;
    // Declared before driver, ui and frames, which are built from it in this order and destroyed
    // in reverse, so the runtime outlives them.
    Engine::Runtime runtime;
    Engine::TestDriver driver;
    UiDriver ui;
    Engine::FrameRenderer frames;
    bool started = false;
};

} // namespace Testing
