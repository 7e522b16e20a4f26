#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/render/DrawList.h"
#include "engine/render/TextStyle.h"

namespace Engine {

// Sets UTF-8 text in a font: measures it and adds its glyphs to a draw list. Text is always
// plain: no character is markup.
class ITextRenderer {
public:
    virtual ~ITextRenderer() = default;

    // Size of the text set with style, wrapped at maxWidth when the style wraps (<= 0: no limit).
    virtual Vector2 Measure(std::string_view text, const TextStyle& style, float maxWidth) = 0;
    // The font size the text is drawn at in rect: the style's size, or the best fit.
    virtual float FittedSize(std::string_view text, const TextStyle& style, const Rect& rect) = 0;
    // Adds the glyph triangles to the command begun last (its Text and Bounds are filled in),
    // laid out in rect and scaled by scale (the canvas scale).
    virtual void Emit(DrawList& list, DrawCommand& command, std::string_view text, const TextStyle& style,
                      const Rect& rect, Color color, float scale) = 0;
};

} // namespace Engine
