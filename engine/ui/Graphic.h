#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace Engine {

// Base of the UI elements that draw: a tint and whether the element shows at all. An element
// shows while its component is enabled and its object is active in the hierarchy.
class Graphic : public Component {
public:
    Engine::Color Color = Engine::Color::White();

    bool IsVisible() const { return IsActiveAndEnabled(); }

protected:
    Graphic() = default;
};

} // namespace Engine
