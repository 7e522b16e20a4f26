/*
 * Turns a frame's pointer, key and text input into calls on handler components. Process updates
 * the state kept for each pointer id, and the pointer steps raycast, refresh the hover, then look
 * up the parents for an object with a fitting handler. A press records its press and drag objects
 * in that state, and later moves and the release act on those rather than on what is under the
 * pointer by then. Keys and text go to the selected object instead. Handlers run in the middle of
 * these steps and may change the selection or the components, so state is mostly stored before
 * they are called and read again afterwards.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/ComponentCast.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventHandlers.h"

namespace Engine {

namespace {
struct EventSystems {
    std::vector<EventSystem*> enabled;
    std::vector<Canvas*> canvases;  // scratch for raycasts
};
EventSystems& Systems() { return Runtime::Current().Global<EventSystems>(); }

// The first object, from this one up through its parents, with an enabled component of type H.
template <class H>
GameObject* HandlerObject(GameObject* object)
{
    // The walk includes the object itself. A disabled component doesn't count, so the search goes
    // on to the parents; a null object gives null.
    for (GameObject* o = object; o; o = o->Parent())
        for (const auto& c : o->Components())
            if (ComponentCast<H>(c.get()) && c->IsActiveAndEnabled()) return o;
    return nullptr;
}

// Calls f on every enabled component of type H on the object; components added meanwhile
// wait for the next event.
template <class H, class F>
void Execute(GameObject* object, F&& f)
{
    if (!object) return;
    const size_t count = object->Components().size();
    // The list is indexed and its size read again on each turn, because a handler may add or
    // remove components while the loop runs.
    for (size_t i = 0; i < count && i < object->Components().size(); ++i) {
        Component* c = object->Components()[i].get();
        if (auto* handler = ComponentCast<H>(c); handler && c->IsActiveAndEnabled()) f(*handler);
    }
}

GameObject* Raycast(Vector2 position, RaycastResult& hit)
{
    // Cleared first because RaycastAll leaves the result alone when there is no canvas to ask; a
    // miss must not keep the last target.
    hit = {};
    return EventSystem::RaycastAll(position, hit) ? hit.Object : nullptr;
}
} // namespace

EventSystem* EventSystem::Current()
{
    // The list is in order of enabling, so the one enabled longest is current, and the next takes
    // over when it is disabled.
    auto& systems = Systems().enabled;
    return systems.empty() ? nullptr : systems.front();
}

void EventSystem::OnEnable() { Systems().enabled.push_back(this); }

void EventSystem::OnDisable()
{
    std::erase(Systems().enabled, this);
    // Drops presses, drags and hovers without sending their closing events. The selection is kept.
    _pointers.clear();
}

void EventSystem::OnUpdate()
{
    if (Current() == this) Process(UiInput::Current());
}

bool EventSystem::RaycastAll(Vector2 screen, RaycastResult& result)
{
    auto& canvases = Systems().canvases;
    Canvas::DrawOrder(canvases);
    // DrawOrder puts the lowest canvas first, so walking backwards asks the topmost one first, and
    // the first hit hides whatever lies below.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it)
        if ((*it)->Raycast(screen, result)) return true;
    return false;
}

const PointerEventData* EventSystem::Pointer(int pointerId) const
{
    auto it = _pointers.find(pointerId);
    return it == _pointers.end() ? nullptr : &it->second;
}

PointerEventData& EventSystem::PointerState(int pointerId)
{
    // Creates the state on a pointer's first event. Map entries stay in place when others are
    // added, so the reference outlasts new pointers, but not the erase in PointerUp.
    auto [it, added] = _pointers.try_emplace(pointerId);
    if (added) it->second.PointerId = pointerId;
    return it->second;
}

void EventSystem::SetSelectedGameObject(GameObject* object)
{
    GameObject* previous = _selected.Get();
    if (previous == object) return;
    // Stored before the handlers run, so a deselect handler that asks for the selection already
    // sees the new one.
    _selected = object;
    Execute<IDeselectHandler>(previous, [](IDeselectHandler& h) { h.OnDeselect(); });
    // A deselect handler may itself have selected something else; the object then gets no
    // OnSelect, as it is no longer the selection.
    if (_selected.Get() == object) Execute<ISelectHandler>(object, [](ISelectHandler& h) { h.OnSelect(); });
}

void EventSystem::Process(const UiInput& input)
{
    // Done once for the whole batch, ahead of the raycasts, which depend on where the elements
    // are.
    if (!input.Pointers.empty()) Canvas::ForceUpdateCanvases();
    for (const PointerEvent& event : input.Pointers) {
        PointerEventData& p = PointerState(event.PointerId);
        // Must come before Position is overwritten: going from (10, 10) to (13, 10) gives a delta
        // of (3, 0).
        p.Delta = event.Position - p.Position;
        p.Position = event.Position;
        switch (event.Type) {
        case PointerEventType::Down: PointerDown(p); break;
        case PointerEventType::Move: PointerMove(p); break;
        case PointerEventType::Up:
            // A release may come at a new position, so it counts as a move first. That refreshes
            // the hit PointerUp compares against, and may still start a drag.
            PointerMove(p);
            PointerUp(p);
            break;
        case PointerEventType::Scroll:
            p.ScrollDelta = event.ScrollDelta;
            Scroll(p);
            break;
        }
    }
    // Key reads the selection anew each time, so a key that moves it sends the following keys, and
    // then the text, to the new object.
    for (const KeyEvent& key : input.Keys)
        if (key.Pressed) Key(key);
    if (!input.Text.empty())
        Execute<ITextInputHandler>(_selected.Get(), [&](ITextInputHandler& h) { h.OnTextInput(input.Text); });
}

void EventSystem::UpdateHover(PointerEventData& p)
{
    // Handler objects are compared, not the raw hits: moving between two children of one button
    // finds the same button and sends nothing.
    GameObject* before = HandlerObject<IPointerEnterHandler>(p.PointerEnter.Get());
    GameObject* now = HandlerObject<IPointerEnterHandler>(p.Hit.Object);
    p.PointerEnter = p.Hit.Object;
    if (before == now) return;
    Execute<IPointerExitHandler>(before, [&](IPointerExitHandler& h) { h.OnPointerExit(p); });
    Execute<IPointerEnterHandler>(now, [&](IPointerEnterHandler& h) { h.OnPointerEnter(p); });
}

void EventSystem::PointerDown(PointerEventData& p)
{
    GameObject* target = Raycast(p.Position, p.Hit);
    UpdateHover(p);
    p.IsDown = true;
    p.Dragging = false;
    p.EligibleForClick = true;
    p.PressPosition = p.Position;
    p.Delta = {};
    // Pressing anything else than the selected object clears the selection; a selectable
    // that takes the press selects itself.
    if (HandlerObject<ISelectHandler>(target) != _selected.Get()) SetSelectedGameObject(nullptr);
    GameObject* press = HandlerObject<IPointerDownHandler>(target);
    // An object that handles only clicks must still be remembered as pressed, or PointerUp would
    // never click it.
    if (!press) press = HandlerObject<IPointerClickHandler>(target);
    p.PointerPress = press;
    Execute<IPointerDownHandler>(press, [&](IPointerDownHandler& h) { h.OnPointerDown(p); });
    GameObject* drag = HandlerObject<IDragHandler>(target);
    p.PointerDrag = drag;
    p.UseDragThreshold = true;
    // With several drag handlers on the object, a single one that refuses the threshold is enough
    // to drop it.
    Execute<IDragHandler>(drag, [&](IDragHandler& h) { p.UseDragThreshold = p.UseDragThreshold && h.UsesDragThreshold(); });
}

void EventSystem::PointerMove(PointerEventData& p)
{
    Raycast(p.Position, p.Hit);
    UpdateHover(p);
    GameObject* drag = p.PointerDrag.Get();
    // Without a held press on something draggable, a move only updates the hover.
    if (!p.IsDown || !drag) return;
    if (!p.Dragging) {
        // Measured from the press position, not from the last move, so slow drags add up: three
        // moves of 4 pixels in one direction make 12 and pass a threshold of 10.
        const bool past = Vector2::Distance(p.Position, p.PressPosition) >= DragThreshold;
        if (p.UseDragThreshold && !past) return;
        p.Dragging = true;
        Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(p); });
        // The drag takes the pointer from whatever else took the press.
        if (GameObject* press = p.PointerPress.Get(); press != drag) {
            // The press object gets its release here. Clearing PointerPress afterwards keeps
            // PointerUp from sending it a second one.
            Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(p); });
            p.EligibleForClick = false;
            p.PointerPress = nullptr;
        }
    }
    Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(p); });
}

void EventSystem::PointerUp(PointerEventData& p)
{
    GameObject* press = p.PointerPress.Get();
    Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(p); });
    GameObject* clickable = HandlerObject<IPointerClickHandler>(p.Hit.Object);
    // A click needs the release to be over the pressed object: its own click handler must be the
    // first one found from the hit upwards.
    if (press && p.EligibleForClick && clickable == press)
        Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(p); });
    if (p.Dragging) Execute<IEndDragHandler>(p.PointerDrag.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(p); });
    p.IsDown = false;
    p.Dragging = false;
    p.EligibleForClick = false;
    p.PointerPress = nullptr;
    p.PointerDrag = nullptr;
    // Pointers with a negative id skip this and keep their state and hover after the release.
    if (p.PointerId >= 0) {
        // A lifted finger hovers nothing.
        p.Hit = {};
        // Sends the exit event while the state still exists. The erase that follows ends the life
        // of p, so nothing may use it after that.
        UpdateHover(p);
        _pointers.erase(p.PointerId);
    }
}

void EventSystem::Scroll(PointerEventData& p)
{
    GameObject* target = Raycast(p.Position, p.Hit);
    UpdateHover(p);
    Execute<IScrollHandler>(HandlerObject<IScrollHandler>(target), [&](IScrollHandler& h) { h.OnScroll(p); });
}

void EventSystem::Key(const KeyEvent& key)
{
    GameObject* selected = _selected.Get();
    bool taken = false;
    // OnKey stands before taken in the expression so that every handler gets the key; the other
    // way round, the first taker would cut off the rest.
    Execute<ITextInputHandler>(selected, [&](ITextInputHandler& h) { taken = h.OnKey(key) || taken; });
    if (taken) return;
    MoveDirection direction;
    switch (key.Key) {
    case KeyCode::Up: direction = MoveDirection::Up; break;
    case KeyCode::Down: direction = MoveDirection::Down; break;
    case KeyCode::Left: direction = MoveDirection::Left; break;
    case KeyCode::Right: direction = MoveDirection::Right; break;
    case KeyCode::Enter:
        Execute<ISubmitHandler>(selected, [](ISubmitHandler& h) { h.OnSubmit(); });
        return;
    default: return;
    }
    // With nothing selected, an arrow key only picks the starting object; moving from it takes
    // another press.
    if (!selected) {
        if (GameObject* first = FirstSelected.Get(); first && first->ActiveInHierarchy()) SetSelectedGameObject(first);
        return;
    }
    Execute<IMoveHandler>(selected, [&](IMoveHandler& h) { h.OnMove(direction); });
}

} // namespace Engine
