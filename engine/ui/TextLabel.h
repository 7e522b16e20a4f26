#pragma once

#include <string>

#include "engine/ui/Graphic.h"

namespace Engine {

// A line of text on the UI, drawn in its colour.
class TextLabel final : public Graphic {
public:
    TextLabel() = default;
    explicit TextLabel(std::string text) : Text(std::move(text)) {}

    std::string Text;
};

} // namespace Engine
