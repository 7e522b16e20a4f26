/*
 * Draws a solid rectangle for the selected range and another for the caret, measuring the text
 * again on each call. Positions from the field become byte offsets through Prefix, then screen
 * pixels through the width lambda, and both rectangles start from the same left edge. The
 * selection is added to the draw list before the caret.
 */
#include "engine/ui/InputFieldCaret.h"

#include <string_view>

#include "engine/ui/InputField.h"
#include "engine/ui/UiDrawContext.h"

namespace Engine {

namespace {
// Byte offset at which a code point starts, skipping UTF-8 continuation bytes (10xxxxxx): in "aéb"
// position 2 gives byte 3. A position at or past the end gives the whole size.
size_t Prefix(std::string_view s, int codePoints)
{
    size_t i = 0;
    for (int seen = 0; i < s.size(); ++i) {
        if ((static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) continue;
        if (seen++ == codePoints) return i;
    }
    return s.size();
}
} // namespace

void InputFieldCaret::Populate(const UiDrawContext& context)
{
    InputField* field = Field.Get();
    TextLabel* label = field ? field->TextComponent.Get() : nullptr;
    if (!field || !label || !field->IsFocused()) return;
    const std::string& text = field->Text();
    const TextStyle& style = label->Style;
    const float scale = context.Scale();
    auto width = [&](size_t bytes) {
        const std::string_view part(text.data(), bytes);
        return (context.Text ? context.Text->Measure(part, style, 0).x : TextLabel::EstimateSize(part, style).x) * scale;
    };
    const Rect rect = context.Frame.ScreenRect();
    const float full = width(text.size());
    // The remainder by 3 is the column: 80 pixels of text in a 200 pixel rectangle start 0, 60 or
    // 120 pixels in.
    const int column = static_cast<int>(style.Alignment) % 3;
    const float left = rect.x + (rect.width - full) * 0.5f * static_cast<float>(column);
    const float height = style.FontSize * 1.2f * scale;
    const float bottom = rect.Center().y - height / 2;
    const Rect uv{0, 0, 1, 1};
    if (field->SelectionStart() != field->SelectionEnd()) {
        const float x0 = left + width(Prefix(text, field->SelectionStart()));
        const float x1 = left + width(Prefix(text, field->SelectionEnd()));
        const Rect selection{x0, bottom, x1 - x0, height};
        Engine::Color color = field->SelectionColor;
        color.a *= context.Alpha;
        context.Begin(DrawKind::Solid, this, color, selection);
        context.List.AddRect(selection, uv, color);
    }
    const float x = left + width(Prefix(text, field->CaretPosition()));
    // At least one pixel wide, so a canvas scale below 1 can't thin the caret away.
    const Rect caret{x, bottom, std::max(1.0f, scale), height};
    Engine::Color color = field->CaretColor;
    color.a *= context.Alpha;
    context.Begin(DrawKind::Solid, this, color, caret);
    context.List.AddRect(caret, uv, color);
}

} // namespace Engine
