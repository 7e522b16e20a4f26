/*
 * Draws a text through the context's renderer and reports its preferred size to layout. Populate
 * opens a draw command and lets the renderer fill it, while GetLayoutSizes measures the same text
 * and style for one axis at a time.
 */
#include "engine/ui/TextLabel.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/UiDrawContext.h"

namespace Engine {

void TextLabel::Populate(const UiDrawContext& context)
{
    const Engine::Color color = DrawColor(context.Alpha);
    const Rect rect = context.Frame.ScreenRect();
    DrawCommand& command = context.Begin(DrawKind::Text, this, color, rect);
    command.Text.assign(Text);
    if (context.Text && !Text.empty()) context.Text->Emit(context.List, command, Text, Style, rect, color, context.Scale());
}

// Counts the longest line and the number of lines: "ab", a newline and "cde" at size 20 with line
// spacing 1 give 3 * 20 * 0.55 = 33 wide and 2 * 20 * 1.2 = 48 high.
Vector2 TextLabel::EstimateSize(std::string_view text, const TextStyle& style)
{
    size_t lines = 1, longest = 0, current = 0;
    for (unsigned char c : text) {
        if (c == '\n') {
            ++lines;
            longest = std::max(longest, current);
            current = 0;
        } else if ((c & 0xC0) != 0x80) {
            ++current;  // one per UTF-8 code point
        }
    }
    // The last line has no newline after it, so it is compared here.
    longest = std::max(longest, current);
    return {static_cast<float>(longest) * style.FontSize * 0.55f,
            static_cast<float>(lines) * style.FontSize * 1.2f * style.LineSpacing};
}

LayoutSizes TextLabel::GetLayoutSizes(int axis) const
{
    LayoutSizes sizes;
    ITextRenderer* renderer = &TextRenderer::Current();
    if (axis == 0) {
        sizes.Preferred = renderer ? renderer->Measure(Text, Style, 0).x : EstimateSize(Text, Style).x;
    } else {
        // Wrapped height depends on the current width, so the width must be settled first.
        const float width = Style.Wrap ? RectTransform::FrameOf(*GetGameObject()).Local.width : 0;
        sizes.Preferred = renderer ? renderer->Measure(Text, Style, width).y : EstimateSize(Text, Style).y;
    }
    return sizes;
}

Component* TextLabel::CloneTo(GameObject& clone) const
{
    auto* copy = clone.AddComponent<TextLabel>(Text);
    CopyGraphicTo(*copy);
    copy->Style = Style;
    return copy;
}

} // namespace Engine
