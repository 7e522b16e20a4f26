/*
 * Gives UI tests a ready screen, canvas and event system, and a way to feed them input. Make and
 * Place build rectangles in plain screen coordinates, Frame loads scripted events into the shared
 * UiInput and steps the engine once, and Draw collects what the canvases would render. The small
 * static helpers only build events, which do nothing until they are passed to Frame. The engine
 * objects are held as raw pointers that the fixture never deletes.
 */
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/UiInput.h"
#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineFixture.h"

namespace Testing {

// A 1280x720 screen with one overlay canvas (scale 1) and an event system; helpers place
// rectangles by their lower-left corner and script pointers and keys one frame at a time.
class UiFixture : public EngineFixture {
protected:
    UiFixture()
    {
        Engine::Screen::SetSize(1280, 720);
        canvasObject = Engine::GameObject::Create("Canvas");
        canvas = canvasObject->AddComponent<Engine::Canvas>();
        events = Engine::GameObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
    }

    // A child rectangle anchored at its parent's lower-left corner.
    Engine::RectTransform* Place(Engine::GameObject* object, float x, float y, float w, float h)
    {
        // An existing RectTransform is reused, so an object can be placed again without gaining a
        // second one.
        auto* rect = object->GetComponent<Engine::RectTransform>();
        if (!rect) rect = object->AddComponent<Engine::RectTransform>();
        // With both anchors and the pivot at the corner, AnchoredPosition is the lower-left corner
        // and SizeDelta is the full size. Position (1100, 40) with size (140, 140) covers x 1100
        // to 1240 and y 40 to 180.
        rect->AnchorMin = rect->AnchorMax = rect->Pivot = {0, 0};
        rect->AnchoredPosition = {x, y};
        rect->SizeDelta = {w, h};
        return rect;
    }
    template <class T>
    T* Make(const std::string& name, Engine::GameObject* parent, float x, float y, float w, float h)
    {
        // A null parent means the fixture's canvas. The rectangle is set before T is added, so T
        // joins an object that already has its place and size.
        auto* object = Engine::GameObject::Create(name, parent ? parent : canvasObject);
        Place(object, x, y, w, h);
        return object->AddComponent<T>();
    }

    // Every canvas into a fresh list, in draw order.
    const Engine::DrawList& Draw()
    {
        // The one list is reused, so a result from an earlier call changes with the next one.
        list.Clear();
        std::vector<Engine::Canvas*> order;
        Engine::Canvas::DrawOrder(order);
        for (auto* c : order) c->AddToDrawList(list);
        return list;
    }

    // Runs one frame with exactly these events, in the order given. Clearing first drops
    // leftovers, and clearing afterwards keeps a later plain Step from seeing the same events
    // again.
    void Frame(std::initializer_list<Engine::PointerEvent> pointers, std::initializer_list<Engine::KeyEvent> keys = {},
               std::string text = {})
    {
        auto& input = Engine::UiInput::Current();
        input.Clear();
        input.Pointers = pointers;
        input.Keys = keys;
        input.Text = std::move(text);
        Step();
        input.Clear();
    }
    // The default id of -1 stands for the mouse; tests pass 0 and up for fingers.
    static Engine::PointerEvent Down(float x, float y, int id = -1) { return {Engine::PointerEventType::Down, id, {x, y}, {}}; }
    static Engine::PointerEvent Move(float x, float y, int id = -1) { return {Engine::PointerEventType::Move, id, {x, y}, {}}; }
    static Engine::PointerEvent Up(float x, float y, int id = -1) { return {Engine::PointerEventType::Up, id, {x, y}, {}}; }
    static Engine::PointerEvent Wheel(float x, float y, float steps) { return {Engine::PointerEventType::Scroll, -1, {x, y}, {0, steps}}; }
    static Engine::KeyEvent Key(Engine::KeyCode key, bool ctrl = false, bool shift = false) { return {key, true, ctrl, shift}; }
    // Press and release arrive in the same frame, so a single step completes the click.
    void Click(float x, float y) { Frame({Down(x, y), Up(x, y)}); }

    Engine::GameObject* canvasObject = nullptr;
    Engine::Canvas* canvas = nullptr;
    Engine::EventSystem* events = nullptr;
    Engine::DrawList list;
};

} // namespace Testing
