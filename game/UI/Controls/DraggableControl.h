#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/ui/EventHandlers.h"

namespace Engine {
class Canvas;
class RectTransform;
}

namespace DragRacing::UI {

// A control the player moves by dragging in the controls window; it stays inside its area.
class DraggableControl final : public Engine::Component,
                               public Engine::IBeginDragHandler,
                               public Engine::IDragHandler,
                               public Engine::IEndDragHandler {
public:
    Engine::Event<DraggableControl*> OnDragEnded;

    void SetArea(Engine::RectTransform* area);

    void OnBeginDrag(Engine::PointerEventData& e) override;
    void OnDrag(Engine::PointerEventData& e) override;
    void OnEndDrag(Engine::PointerEventData& e) override;
    bool UsesDragThreshold() const override { return false; }

    // Set by the scene builder, or by SetArea.
    Engine::Ref<Engine::RectTransform> controlArea;

protected:
    void OnWake() override;

private:
    // The screen point in the area's own coordinates; false without an area under a canvas.
    bool ToAreaLocal(Engine::Vector2 screen, Engine::Vector2& local) const;

    Engine::Ref<Engine::RectTransform> _rect;
    Engine::Ref<Engine::Canvas> _canvas;
    Engine::Vector2 _dragOffset;
};

} // namespace DragRacing::UI
