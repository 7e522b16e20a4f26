#include <cstdlib>
#include <memory>

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "engine/core/MainLoop.h"
#include "engine/input/InputActions.h"
#include "engine/input/SdlInput.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/ImageFile.h"
#include "engine/render/SdlWindow.h"
#include "framework/UI/WindowManager.h"
#include "game/Races/DragRaceGameSession.h"
#include "game/Races/DragRaceGameState.h"
#include "game/Races/RaceSession.h"
#include "game/Scenes/RaceScenes.h"
#include "game/UI/Gameplay/GameplayScreenPresenter.h"
#include "tests/game/Races/RaceTestWorld.h"
#include "tests/support/UiDriver.h"

// The X libraries SDL loads keep a few bytes until exit and are unloaded before the leak check
// can name them, so this program alone skips that check.
extern "C" const char* __lsan_default_options() { return "detect_leaks=0"; }

using namespace DragRacing;
using Korrin::Architecture::AppServiceLocator;
using Korrin::Architecture::ServiceLocatorScope;

namespace {
class RaceWindow : public Testing::RaceTestWorld {};

SDL_Event Mouse(Uint32 type, Engine::Vector2 screen)
{
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = static_cast<Sint32>(screen.x);
    e.button.y = static_cast<Sint32>(720 - screen.y);  // the window counts from the top
    return e;
}
} // namespace

// The race scene in a real window (under Xvfb in the test script): a click of the mouse on the
// on-screen throttle, as SDL delivers it, arms the start; the window's picture is kept.
TEST_F(RaceWindow, ARealMouseClickOnTheThrottleArmsTheStart)
{
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (scripts/test runs this under xvfb-run)";
    setenv("SDL_RENDER_DRIVER", "software", 0);
    auto window = Engine::SdlWindow::Open("Zorvane race test", 1280, 720);
    ASSERT_NE(window, nullptr);
    Engine::SdlInput input(Runtime());
    input.ToScreen = [&window](float x, float y) { return window->ToScreen(x, y); };
    Engine::FrameRenderer frames(Runtime());
    frames.Present = [&window](const Engine::DrawList& list) { window->Present(list); };

    Scenes::RegisterRaceScenes(Runtime());
    auto race = races->FindRace(3);
    AppServiceLocator::Instance().Register(
        std::make_shared<Races::RaceSession>(race, Cars::CarsService(cars).CreareCarData(1), Races::RaceSession::GetSeed(*race), 3, races->Campaign),
        ServiceLocatorScope::Application);
    Runtime().LoadScene(Scenes::RaceScene);
    Testing::UiDriver ui(Driver());
    ASSERT_TRUE(ui.Until([] { return Testing::UiDriver::Find("throttleControl") != nullptr; }, 60));
    ui.Frames(2);
    auto* game = AppServiceLocator::Instance().Get<DragRaceGameSession>(ServiceLocatorScope::Scene).get();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->GameState->RaceState, RaceState::None);

    const auto at = Testing::UiDriver::CenterOf(*Testing::UiDriver::Find("throttleControl"));
    auto down = Mouse(SDL_MOUSEBUTTONDOWN, at);
    ASSERT_EQ(SDL_PushEvent(&down), 1) << SDL_GetError();
    ui.Frames(2);
    EXPECT_TRUE(Engine::InputActions::Current().ThrottleAction->IsHeld());
    EXPECT_EQ(game->GameState->RaceState, RaceState::Staging);
    auto pixels = window->ReadPixels();
    ASSERT_NE(pixels, nullptr);
    EXPECT_TRUE(Engine::ImageFile::SavePng(*pixels, "race_window.png"));
    // The throttle control is drawn where it was clicked: green, not the road.
    const auto paint = pixels->GetPixel(static_cast<int>(at.x), static_cast<int>(at.y + 40));  // above the label
    EXPECT_GT(paint.g, paint.r);

    auto up = Mouse(SDL_MOUSEBUTTONUP, at);
    ASSERT_EQ(SDL_PushEvent(&up), 1);
    ui.Frames(2);
    EXPECT_FALSE(Engine::InputActions::Current().ThrottleAction->IsHeld());
    frames.Present = nullptr;
    Engine::MainLoop::Shutdown(Runtime());
}
