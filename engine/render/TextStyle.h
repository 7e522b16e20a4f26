#pragma once

namespace Engine {

enum class TextAlignment {
    TopLeft, Top, TopRight,
    Left, Center, Right,
    BottomLeft, Bottom, BottomRight,
};

enum class TextOverflow {
    Overflow = 0,  // drawn past the rectangle
    Truncate = 1,  // cut at the rectangle
    Ellipsis = 2,  // last visible line ends with "..."
};

// How a text is set: DejaVu Sans (regular or bold), size in pixels before canvas scaling.
struct TextStyle {
    float FontSize = 24;
    bool Bold = false;
    TextAlignment Alignment = TextAlignment::Center;
    bool Wrap = true;
    TextOverflow Overflow = TextOverflow::Overflow;
    // Best fit: the largest size between the bounds that fits the rectangle.
    bool BestFit = false;
    float MinSize = 10;
    float MaxSize = 72;
    float LineSpacing = 1;

    constexpr bool operator==(const TextStyle&) const = default;
};

} // namespace Engine
