/*
 * Checks how SDL events become UI pointers, keys and text, presses of named actions, and
 * application focus, pause and quit. The helpers build single events by hand. One test pushes them
 * through SDL's own queue and raises the frame-begin event to drain it; the others pass them
 * straight to Handle. The fixture swaps in fixed coordinate mappings, so expected positions can be
 * worked out without a real window.
 */
#include <cstring>
#include <string>
#include <vector>

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputActions.h"
#include "engine/input/SdlInput.h"
#include "engine/input/UiInput.h"
#include "tests/support/EngineFixture.h"

using namespace Engine;

namespace {

// Records the application hooks the input sends.
class AppHooks final : public Component {
public:
    // Kept in order of arrival, so a test can check the sequence as well as the number of calls.
    std::vector<std::string> Seen;

protected:
    void OnApplicationFocus(bool focused) override { Seen.push_back(focused ? "focus" : "blur"); }
    void OnApplicationPause(bool paused) override { Seen.push_back(paused ? "pause" : "resume"); }
};

SDL_Event Key(SDL_Keycode key, bool down, Uint16 mod = KMOD_NONE, bool repeat = false)
{
    // SDL_Event is a union; zeroing it first keeps the fields not set below from holding
    // leftovers.
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.type = e.type;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.repeat = repeat ? 1 : 0;
    e.key.keysym.sym = key;
    e.key.keysym.mod = mod;
    return e;
}

// Motion and button events are different members of the union with their own layouts, so
// coordinates must go into the one that matches the type. Passing SDL_TOUCH_MOUSEID as which marks
// the event as one SDL made from a touch.
SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0)
{
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.which = which;
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.which = which;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
    }
    return e;
}

// Positions are fractions of the window from 0 to 1, as SDL reports touches, not pixels.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y)
{
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event Window(Uint8 event)
{
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    return e;
}

class SdlInputTest : public Testing::EngineFixture {
protected:
    SdlInputTest() : input(Runtime())
    {
        // A 1280x720 window: y flips to the bottom-left origin the UI uses.
        input.ToScreen = [](float x, float y) { return Vector2(x, 720 - y); };
        // Scales as well as flips: a touch at (0.25, 1.0) lands at (320, 0), the bottom edge.
        input.TouchToScreen = [](float x, float y) { return Vector2(x * 1280, (1 - y) * 720); };
        // A disabled action ignores presses, so the key tests would see nothing without this.
        for (const auto& action : {actions.ThrottleAction, actions.ShiftUpAction, actions.ShiftDownAction, actions.NitroAction, actions.BackAction})
            action->Enable();
    }
    // The queue belongs to the process, so it is started once for the suite. SDL counts subsystem
    // starts, and the quit below pairs with this one.
    static void SetUpTestSuite() { ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError(); }
    static void TearDownTestSuite() { SDL_QuitSubSystem(SDL_INIT_EVENTS); }

    SdlInput input;
    InputActions& actions = InputActions::Current();
    UiInput& ui = UiInput::Current();
};

} // namespace

TEST_F(SdlInputTest, PushedEventsReachTheFramesPointerKeyAndTextQueue)
{
    // Drops whatever is already waiting in the queue, since the checks below expect exactly one
    // pointer and one key.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    SDL_Event down = Mouse(SDL_MOUSEBUTTONDOWN, 100, 20);
    SDL_Event key = Key(SDLK_v, true, KMOD_LCTRL);
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // Five bytes of UTF-8 for three characters, copied into the event's fixed-size text array; a
    // longer text would have to fit there too.
    std::strcpy(text.text.text, "\xC3\xA9t\xC3\xA9"); // "été"
    // SDL_PushEvent returns 1 when the event was queued, 0 when it was filtered out and a negative
    // value on failure, so only 1 will do.
    for (SDL_Event* e : {&down, &key, &text}) ASSERT_EQ(SDL_PushEvent(e), 1) << SDL_GetError();

    Runtime().OnFrameBegin.Raise(); // the frame's drain
    ASSERT_EQ(ui.Pointers.size(), 1u);
    EXPECT_EQ(ui.Pointers[0].Type, PointerEventType::Down);
    // The mouse has the fixed id -1, while touches carry their finger id.
    EXPECT_EQ(ui.Pointers[0].PointerId, -1);
    EXPECT_FLOAT_EQ(ui.Pointers[0].Position.x, 100);
    // 720 - 20 = 700 after the flip.
    EXPECT_FLOAT_EQ(ui.Pointers[0].Position.y, 700);
    ASSERT_EQ(ui.Keys.size(), 1u);
    EXPECT_EQ(ui.Keys[0].Key, KeyCode::V);
    EXPECT_TRUE(ui.Keys[0].Ctrl);
    EXPECT_FALSE(ui.Keys[0].Shift);
    EXPECT_EQ(ui.Text, "\xC3\xA9t\xC3\xA9");

    Runtime().OnFrameBegin.Raise(); // the next frame starts empty
    EXPECT_TRUE(ui.Pointers.empty());
    EXPECT_TRUE(ui.Keys.empty());
    EXPECT_TRUE(ui.Text.empty());
}

TEST_F(SdlInputTest, OnePointerPerFingerAndNoMouseCopiesOfTouches)
{
    // Seven events go in and five pointers come out: the two marked SDL_TOUCH_MOUSEID are dropped,
    // or each touch would act twice. The last motion comes from a real mouse and is kept.
    input.Handle(Finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f));
    input.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 640, 360, SDL_TOUCH_MOUSEID)); // SDL's copy of the touch
    input.Handle(Finger(SDL_FINGERDOWN, 9, 0.25f, 1.0f));
    input.Handle(Finger(SDL_FINGERMOTION, 7, 0.75f, 0.5f));
    input.Handle(Mouse(SDL_MOUSEMOTION, 10, 10, SDL_TOUCH_MOUSEID));
    input.Handle(Finger(SDL_FINGERUP, 9, 0.25f, 1.0f));
    input.Handle(Mouse(SDL_MOUSEMOTION, 10, 10));

    struct Expected { PointerEventType type; int id; float x, y; };
    const std::vector<Expected> expected = {{PointerEventType::Down, 7, 640, 360}, {PointerEventType::Down, 9, 320, 0},
                                            {PointerEventType::Move, 7, 960, 360}, {PointerEventType::Up, 9, 320, 0},
                                            {PointerEventType::Move, -1, 10, 710}};
    // An assertion that stops the test, because the loop below indexes Pointers by the expected
    // count.
    ASSERT_EQ(ui.Pointers.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(ui.Pointers[i].Type, expected[i].type);
        EXPECT_EQ(ui.Pointers[i].PointerId, expected[i].id);
        EXPECT_FLOAT_EQ(ui.Pointers[i].Position.x, expected[i].x);
        EXPECT_FLOAT_EQ(ui.Pointers[i].Position.y, expected[i].y);
    }
}

TEST_F(SdlInputTest, KeyboardDefaultsPressTheNamedActions)
{
    // Two keys per action, each tried alone with a full press and release.
    struct Binding { SDL_Keycode key; std::shared_ptr<InputAction> action; };
    for (const Binding& b : {Binding{SDLK_UP, actions.ThrottleAction}, Binding{SDLK_w, actions.ThrottleAction},
                             Binding{SDLK_RIGHT, actions.ShiftUpAction}, Binding{SDLK_e, actions.ShiftUpAction},
                             Binding{SDLK_LEFT, actions.ShiftDownAction}, Binding{SDLK_q, actions.ShiftDownAction},
                             Binding{SDLK_SPACE, actions.NitroAction}, Binding{SDLK_n, actions.NitroAction},
                             Binding{SDLK_ESCAPE, actions.BackAction}, Binding{SDLK_BACKSPACE, actions.BackAction}}) {
        SCOPED_TRACE(SDL_GetKeyName(b.key));
        input.Handle(Key(b.key, true));
        EXPECT_TRUE(b.action->IsHeld());
        input.Handle(Key(b.key, false));
        EXPECT_FALSE(b.action->IsHeld());
        // Reading it also clears the latch, so the second key of the same action starts with no
        // press left over from the first.
        EXPECT_TRUE(b.action->IsPressed()); // the tap is latched
    }

    // Held while any of its keys is down; a repeat changes nothing.
    input.Handle(Key(SDLK_UP, true));
    input.Handle(Key(SDLK_w, true));
    // Each key counts as its own presser, so letting go of Up leaves the action held by W.
    input.Handle(Key(SDLK_UP, false));
    EXPECT_TRUE(actions.ThrottleAction->IsHeld());
    // A release flagged as a repeat; only the unflagged one below lets go.
    input.Handle(Key(SDLK_w, false, KMOD_NONE, true));
    EXPECT_TRUE(actions.ThrottleAction->IsHeld());
    input.Handle(Key(SDLK_w, false));
    EXPECT_FALSE(actions.ThrottleAction->IsHeld());
    // A key bound to nothing must not press the action.
    input.Handle(Key(SDLK_z, true));
    EXPECT_FALSE(actions.ThrottleAction->IsHeld());
}

TEST_F(SdlInputTest, WindowFocusMinimiseAndCloseReachTheApplication)
{
    auto* hooks = GameObject::Create("Hooks")->AddComponent<AppHooks>();
    // Minimise and restore are each sent twice but give one pause and one resume: the hook is
    // called when the state changes, not for each event. Focus is reported separately from pause.
    for (Uint8 event : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED,
                        SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_FOCUS_GAINED})
        input.Handle(Window(event));
    EXPECT_EQ(hooks->Seen, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));
    // Losing focus and minimising must not end the program; only the close event below asks for
    // that.
    EXPECT_FALSE(Runtime().QuitRequested());
    input.Handle(Window(SDL_WINDOWEVENT_CLOSE));
    EXPECT_TRUE(Runtime().QuitRequested());
}

TEST_F(SdlInputTest, AQuitEventRequestsTheQuit)
{
    // SDL sends this apart from a window's close event; both end in the same quit request.
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    input.Handle(quit);
    EXPECT_TRUE(Runtime().QuitRequested());
}
