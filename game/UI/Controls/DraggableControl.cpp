/*
 * Moves a control with the pointer. Beginning a drag records the offset between control and press
 * point, each move adds that offset to the pointer's place in the area and clamps the result, and
 * the end raises an event.
 */
#include "game/UI/Controls/DraggableControl.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/UI/Controls/ControlAreaClamp.h"

namespace DragRacing::UI {

void DraggableControl::OnWake()
{
    // Looked up once on waking; without a rectangle, dragging moves nothing.
    _rect = GetGameObject()->GetComponent<Engine::RectTransform>();
    _canvas = GetGameObject()->GetComponentInParent<Engine::Canvas>();
}

void DraggableControl::SetArea(Engine::RectTransform* area) { controlArea = area; }

bool DraggableControl::ToAreaLocal(Engine::Vector2 screen, Engine::Vector2& local) const
{
    auto* area = controlArea.Get();
    if (!area || !area->GetGameObject()->GetComponentInParent<Engine::Canvas>()) return false;
    local = area->InverseTransformPoint(screen);
    return true;
}

void DraggableControl::OnBeginDrag(Engine::PointerEventData& e)
{
    auto* rect = _rect.Get();
    if (!controlArea || !rect) return;
    Engine::Vector2 point;
    // From where the press went down, so the control keeps the spot the finger took.
    if (ToAreaLocal(e.PressPosition, point)) _dragOffset = rect->AnchoredPosition - point;
    // Drawn above the other controls while it moves.
    GetGameObject()->SetSiblingIndex(static_cast<int>(GetGameObject()->Parent() ? GetGameObject()->Parent()->Children().size() : 0) - 1);
}

void DraggableControl::OnDrag(Engine::PointerEventData& e)
{
    auto* rect = _rect.Get();
    Engine::Vector2 point;
    if (!controlArea || !rect || !ToAreaLocal(e.Position, point)) return;
    // With the control at 100 and the press at area-local -280, the offset is 380; a pointer at
    // -270 then gives 110. The offset also covers the gap between local and anchored coordinates.
    rect->AnchoredPosition = ControlAreaClamp::ClampAnchoredPosition(rect, controlArea.Get(), point + _dragOffset);
}

// Raised for every ended drag, even one that left the control in place.
void DraggableControl::OnEndDrag(Engine::PointerEventData&) { OnDragEnded.Raise(this); }

} // namespace DragRacing::UI
