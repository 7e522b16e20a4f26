#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/TestDriver.h"
#include "engine/core/Vector2.h"
#include "engine/input/UiInput.h"

namespace Testing {

// Plays the screens the way a player does: finds widgets by name or by the text they show,
// clicks and drags them through the event system, types, presses the named input actions and
// runs frames on the virtual clock. Only active objects of the loaded scenes are found.
class UiDriver final {
public:
    explicit UiDriver(Engine::TestDriver& driver) : _driver(driver) {}

    // Finding. A name with slashes is a path below the first object named by its first part.
    static Engine::GameObject* Find(std::string_view nameOrPath);
    // The button (or other selectable) whose label reads the text, else the label's own object.
    static Engine::GameObject* FindByLabel(std::string_view text);
    // By name first, then by label.
    static Engine::GameObject* FindWidget(std::string_view nameOrLabel);
    // Every visible label's text, in hierarchy order (for failure messages).
    static std::vector<std::string> Labels();
    // Where the object's rectangle centre is on screen (layout brought up to date first).
    static Engine::Vector2 CenterOf(const Engine::GameObject& object);
    // Whether a press at the object's centre would reach it (it or a child is the topmost target).
    static bool IsUnderPointer(const Engine::GameObject& object);

    // Pointer. A click is a down and an up in one frame; false (nothing sent) when the object
    // is missing, inactive or covered by something else.
    bool Click(Engine::GameObject* object, int pointerId = -1);
    bool Click(std::string_view nameOrLabel, int pointerId = -1);
    // Holding and letting go over several frames, one pointer each (touch ids from 0).
    bool PressOn(Engine::GameObject* object, int pointerId = -1);
    void ReleaseOn(Engine::GameObject* object, int pointerId = -1);
    // Press at the object's centre, move in steps to the screen point, release there.
    bool Drag(Engine::GameObject* object, Engine::Vector2 to, int steps = 5, int pointerId = -1);
    // One frame carrying exactly these pointer events.
    void Pointers(std::vector<Engine::PointerEvent> events);

    // Keys and text, each in a frame of its own.
    void Type(std::string text);
    void Key(Engine::KeyCode key, bool ctrl = false, bool shift = false);

    // Named input actions (Engine::InputActions' names): a tap is down, a frame, up, a frame.
    void TapAction(std::string_view name);
    void HoldAction(std::string_view name);
    void ReleaseAction(std::string_view name);
    void Back() { TapAction("Back"); }

    // Frames on the virtual clock.
    void Frames(int count = 1) { _driver.Step(count); }
    void Seconds(double seconds) { _driver.StepSeconds(seconds); }
    bool Until(const std::function<bool()>& condition, int maxFrames = 600) { return _driver.StepUntil(condition, maxFrames); }

    Engine::TestDriver& Driver() { return _driver; }

private:
    Engine::TestDriver& _driver;
};

} // namespace Testing
