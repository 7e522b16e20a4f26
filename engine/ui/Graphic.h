#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace Engine {

struct UiDrawContext;

// Base of the UI elements that draw: a tint and whether the element shows at all. An element
// shows while its component is enabled and its object is active in the hierarchy.
class Graphic : public Component {
public:
    Engine::Color Color = Engine::Color::White();
    // Pointers hit it (and stop at it) when true.
    bool RaycastTarget = true;

    bool IsVisible() const { return IsActiveAndEnabled(); }

    // A selectable's state colour, multiplied into Color when drawn.
    Engine::Color TransitionTint() const { return _tint; }
    void SetTransitionTint(Engine::Color tint) { _tint = tint; }
    // Color times the tint, with the alpha of the canvas groups above.
    Engine::Color DrawColor(float alpha) const;

    // Adds this element's commands; its canvas calls it in hierarchy order.
    virtual void Populate(const UiDrawContext& context) = 0;

    static Engine::Color Multiply(Engine::Color a, Engine::Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

protected:
    Graphic() = default;
    void CopyGraphicTo(Graphic& copy) const;

private:
    Engine::Color _tint = Engine::Color::White();
};

} // namespace Engine
