#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Color.h"
#include "engine/ui/TextLabel.h"

namespace DragRacing::Scenes::Layout {

// The two pieces every window layout starts from.

// A rectangle of the given size whose centre sits at (x, y) from its parent's centre.
Engine::GameObject* Box(const char* name, Engine::GameObject* parent, float x, float y, float w, float h);

// A one-line label in such a rectangle (cut with an ellipsis when too long); it takes no clicks.
Engine::TextLabel* Label(const char* name, Engine::GameObject* parent, float x, float y, float w, float h, const std::string& text,
                         float size = 32, Engine::Color color = Engine::Color(1, 1, 1, 1),
                         Engine::TextAlignment alignment = Engine::TextAlignment::Center);

} // namespace DragRacing::Scenes::Layout
