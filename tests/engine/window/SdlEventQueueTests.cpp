/*
 * Checks the path from SDL's event queue to the UI input with hand-made events and no window. A
 * mouse press, a key with a modifier and a piece of text are pushed, one step delivers them to
 * UiInput, and a second step has to leave it empty.
 */
#include <cstring>

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "engine/input/SdlInput.h"
#include "engine/input/UiInput.h"
#include "tests/support/EngineFixture.h"

using namespace Engine;

namespace {
class SdlEventQueue : public Testing::EngineFixture {
protected:
    // The event subsystem is started once for the suite and shut down after its last test.
    static void SetUpTestSuite() { ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError(); }
    static void TearDownTestSuite() { SDL_QuitSubSystem(SDL_INIT_EVENTS); }
};
} // namespace

// Events pushed on SDL's queue reach the UI input at the start of the next frame, and the frame
// after starts empty.
TEST_F(SdlEventQueue, PushedEventsReachTheFramesPointerKeyAndTextQueue)
{
    SdlInput input(Runtime());
    // SDL counts y downwards from the top and the UI upwards from the bottom, so a press at y = 20
    // has to arrive at 720 - 20 = 700.
    input.ToScreen = [](float x, float y) { return Vector2(x, 720 - y); };
    // The queue is shared by the whole process, so older events are dropped to keep the counts
    // below exact.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_LEFT;
    down.button.x = 100;
    down.button.y = 20;
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_v;
    key.key.keysym.mod = KMOD_LCTRL;
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // Each accented letter takes two bytes in UTF-8, which shows that the text passes through byte
    // for byte.
    std::strcpy(text.text.text, "\xC3\xA9t\xC3\xA9"); // "été"
    // SDL_PushEvent returns 1 only when the event was queued; 0 means that a filter dropped it.
    for (SDL_Event* e : {&down, &key, &text}) ASSERT_EQ(SDL_PushEvent(e), 1) << SDL_GetError();

    auto& ui = UiInput::Current();
    Step();
    ASSERT_EQ(ui.Pointers.size(), 1u);
    EXPECT_EQ(ui.Pointers[0].Type, PointerEventType::Down);
    EXPECT_EQ(ui.Pointers[0].PointerId, -1);
    EXPECT_FLOAT_EQ(ui.Pointers[0].Position.x, 100);
    EXPECT_FLOAT_EQ(ui.Pointers[0].Position.y, 700);
    ASSERT_EQ(ui.Keys.size(), 1u);
    EXPECT_EQ(ui.Keys[0].Key, KeyCode::V);
    EXPECT_TRUE(ui.Keys[0].Ctrl);
    EXPECT_FALSE(ui.Keys[0].Shift);
    EXPECT_EQ(ui.Text, "\xC3\xA9t\xC3\xA9");

    Step();
    EXPECT_TRUE(ui.Pointers.empty());
    EXPECT_TRUE(ui.Keys.empty());
    EXPECT_TRUE(ui.Text.empty());
}
