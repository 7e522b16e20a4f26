/*
 * Finds widgets in the loaded scenes and feeds input to the engine as a player would. Searches
 * walk the active objects depth first from the scene roots. Pointer gestures check that the widget
 * can be hit at its centre, then hand their events to Pointers, which runs one frame for each
 * batch. Text and keys go through the same shared UiInput, while named actions are pressed and
 * released directly on InputActions.
 */
#include "tests/support/UiDriver.h"

#include "engine/core/Runtime.h"
#include "engine/core/SceneInstance.h"
#include "engine/input/InputActions.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/TextLabel.h"

namespace Testing {

namespace {

// Every loaded scene's roots, the persistent ones last.
std::vector<Engine::GameObject*> Roots()
{
    auto& runtime = Engine::Runtime::Current();
    std::vector<Engine::GameObject*> roots;
    for (auto* scene : runtime.LoadedScenes()) roots.insert(roots.end(), scene->RootObjects().begin(), scene->RootObjects().end());
    if (auto* persistent = runtime.PersistentScene())
        roots.insert(roots.end(), persistent->RootObjects().begin(), persistent->RootObjects().end());
    return roots;
}

// Depth first in hierarchy order over active objects; stops when visit answers true.
template <class F>
Engine::GameObject* Walk(Engine::GameObject* object, F& visit)
{
    // An inactive object hides its whole subtree, so children that are active themselves are
    // skipped too.
    if (!object->ActiveSelf()) return nullptr;
    if (visit(object)) return object;
    for (auto* child : object->Children())
        if (auto* found = Walk(child, visit)) return found;
    return nullptr;
}

// The visitor is copied once here and then passed by reference, so whatever it keeps lasts from
// one root to the next.
template <class F>
Engine::GameObject* FindFirst(F visit)
{
    for (auto* root : Roots())
        if (auto* found = Walk(root, visit)) return found;
    return nullptr;
}

// An object counts as within itself.
bool IsWithin(const Engine::GameObject* object, const Engine::GameObject* ancestor)
{
    for (; object; object = object->Parent())
        if (object == ancestor) return true;
    return false;
}

Engine::PointerEvent Event(Engine::PointerEventType type, int id, Engine::Vector2 at) { return {type, id, at, {}}; }

} // namespace

// For "Panel/Buttons/Play" the walk looks for an object named "Panel" and then asks it for
// "Buttons/Play". A name without a slash is matched as it stands.
Engine::GameObject* UiDriver::Find(std::string_view nameOrPath)
{
    const auto slash = nameOrPath.find('/');
    const auto first = nameOrPath.substr(0, slash);
    auto* head = FindFirst([&](Engine::GameObject* o) {
        if (o->Name() != first) return false;
        if (slash == std::string_view::npos) return true;
        // A head is accepted only if the rest of the path leads to an active object. If the first
        // "Panel" has no such child, the walk goes on to the next "Panel".
        auto* below = o->Find(nameOrPath.substr(slash + 1));
        return below && below->ActiveInHierarchy();
    });
    if (!head || slash == std::string_view::npos) return head;
    // The walk returns the head, so the path is followed once more to reach the object itself.
    return head->Find(nameOrPath.substr(slash + 1));
}

Engine::GameObject* UiDriver::FindByLabel(std::string_view text)
{
    auto* label = FindFirst([&](Engine::GameObject* o) {
        auto* t = o->GetComponent<Engine::TextLabel>();
        // The text must match in full, including case, and a disabled label doesn't count.
        return t && t->Enabled() && t->Text == text;
    });
    if (!label) return nullptr;
    if (auto* selectable = label->GetComponentInParent<Engine::Selectable>()) return selectable->GetGameObject();
    return label;
}

Engine::GameObject* UiDriver::FindWidget(std::string_view nameOrLabel)
{
    if (auto* byName = Find(nameOrLabel)) return byName;
    return FindByLabel(nameOrLabel);
}

std::vector<std::string> UiDriver::Labels()
{
    std::vector<std::string> texts;
    FindFirst([&](Engine::GameObject* o) {
        if (auto* t = o->GetComponent<Engine::TextLabel>(); t && t->Enabled() && !t->Text.empty()) texts.push_back(t->Text);
        // Answering false each time keeps the walk going through all active objects; FindFirst
        // serves here just as a loop.
        return false;
    });
    return texts;
}

Engine::Vector2 UiDriver::CenterOf(const Engine::GameObject& object)
{
    Engine::Canvas::ForceUpdateCanvases();
    // Objects without a RectTransform of their own fall back to the screen rectangle of their
    // frame.
    if (auto* rect = object.GetComponent<Engine::RectTransform>()) return rect->WorldRect().Center();
    return Engine::RectTransform::FrameOf(object).ScreenRect().Center();
}

bool UiDriver::IsUnderPointer(const Engine::GameObject& object)
{
    if (!object.ActiveInHierarchy()) return false;
    Engine::RaycastResult hit;
    // A button's label usually lies on top of it, so a hit on a descendant counts as a hit on the
    // object. A hit on a parent or on an overlay doesn't.
    return Engine::EventSystem::RaycastAll(CenterOf(object), hit) && IsWithin(hit.Object, &object);
}

bool UiDriver::Click(Engine::GameObject* object, int pointerId)
{
    if (!object || !IsUnderPointer(*object)) return false;
    const auto at = CenterOf(*object);
    Pointers({Event(Engine::PointerEventType::Down, pointerId, at), Event(Engine::PointerEventType::Up, pointerId, at)});
    return true;
}

bool UiDriver::Click(std::string_view nameOrLabel, int pointerId) { return Click(FindWidget(nameOrLabel), pointerId); }

bool UiDriver::PressOn(Engine::GameObject* object, int pointerId)
{
    if (!object || !IsUnderPointer(*object)) return false;
    Pointers({Event(Engine::PointerEventType::Down, pointerId, CenterOf(*object))});
    return true;
}

void UiDriver::ReleaseOn(Engine::GameObject* object, int pointerId)
{
    // The up event is sent even without an object, at a default position, so a widget that
    // vanished during a press doesn't leave the pointer down. Unlike PressOn, nothing checks
    // whether the object is covered.
    const auto at = object ? CenterOf(*object) : Engine::Vector2{};
    Pointers({Event(Engine::PointerEventType::Up, pointerId, at)});
}

bool UiDriver::Drag(Engine::GameObject* object, Engine::Vector2 to, int steps, int pointerId)
{
    if (!object || !IsUnderPointer(*object)) return false;
    const auto from = CenterOf(*object);
    Pointers({Event(Engine::PointerEventType::Down, pointerId, from)});
    // Keeps the division below from being by zero, and gives even a zero-step drag one move.
    if (steps < 1) steps = 1;
    for (int i = 1; i <= steps; ++i) {
        // With 5 steps t runs 0.2, 0.4, 0.6, 0.8, 1, so the last move already lands on the target
        // before the release. Down, moves and up take a frame each, 7 in all.
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        Pointers({Event(Engine::PointerEventType::Move, pointerId, from + (to - from) * t)});
    }
    Pointers({Event(Engine::PointerEventType::Up, pointerId, to)});
    return true;
}

void UiDriver::Pointers(std::vector<Engine::PointerEvent> events)
{
    auto& input = Engine::UiInput::Current();
    // Cleared before, so nothing left over joins this frame, and again after the step, so the next
    // frame doesn't see the same events twice.
    input.Clear();
    input.Pointers = std::move(events);
    _driver.Step();
    input.Clear();
}

void UiDriver::Type(std::string text)
{
    auto& input = Engine::UiInput::Current();
    input.Clear();
    input.Text = std::move(text);
    _driver.Step();
    input.Clear();
}

void UiDriver::Key(Engine::KeyCode key, bool ctrl, bool shift)
{
    auto& input = Engine::UiInput::Current();
    input.Clear();
    input.Keys = {{key, true, ctrl, shift}};
    _driver.Step();
    input.Clear();
}

// The frame between press and release lets the game see the action held, and the second frame lets
// it see the release.
void UiDriver::TapAction(std::string_view name)
{
    HoldAction(name);
    _driver.Step();
    ReleaseAction(name);
    _driver.Step();
}

void UiDriver::HoldAction(std::string_view name)
{
    // This driver is passed as the one pressing, and ReleaseAction passes the same pointer, so
    // hold and release an action through the same UiDriver. If no action has the name, nothing
    // happens and the caller isn't told.
    if (auto action = Engine::InputActions::Current().Find(name)) action->Press(this);
}

void UiDriver::ReleaseAction(std::string_view name)
{
    if (auto action = Engine::InputActions::Current().Find(name)) action->Release(this);
}

} // namespace Testing
