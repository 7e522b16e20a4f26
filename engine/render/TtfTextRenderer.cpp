/*
 * Turns UTF-8 text into textured quads. GetFace opens one font per weight and pixel size, and
 * GetGlyph rasterises characters on first use into that face's atlas. Measure and Emit both run
 * Layout, which leaves its result in the shared scratch vectors _chars, _placed and _lines;
 * BlockSize, Ellipsize and the quad loop then read it from there. Another Layout overwrites that
 * result, so Emit settles the fitted size first and lays out last. The shared scratch and caches
 * also mean that one renderer can't serve two threads at once.
 */
#include "engine/render/TtfTextRenderer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Log.h"

namespace Engine {

namespace {
constexpr const char* SystemFontFolder = "/usr/share/fonts/truetype/dejavu";
constexpr int MaxPixelSize = 512;
constexpr char32_t Replacement = 0xFFFD;

// Decodes UTF-8; a malformed sequence becomes one replacement character, never a crash.
void DecodeUtf8(std::string_view text, std::vector<char32_t>& out)
{
    out.clear();
    size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // Counts the continuation bytes from the lead byte's high bits; -1 marks a byte that can't
        // start a sequence.
        int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
        // The second test catches a sequence cut off by the end of the text, so the loop below
        // never reads past it.
        if (extra < 0 || i + static_cast<size_t>(extra) >= text.size()) {
            out.push_back(Replacement);
            ++i;
            continue;
        }
        // Drops the length bits of the lead byte. For the euro sign, E2 82 AC, extra is 2 and the
        // mask 0x0F, so code goes 0x2, 0x82, 0x20AC.
        char32_t code = extra == 0 ? lead : (lead & (0x3F >> extra));
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
            if ((next & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            code = (code << 6) | (next & 0x3F);
        }
        // Surrogates and values past the Unicode range are refused too. Only the lead byte is
        // skipped, so decoding picks up again at the very next byte and a valid character after a
        // broken one survives.
        if (!ok || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            out.push_back(Replacement);
            ++i;
            continue;
        }
        out.push_back(code);
        i += static_cast<size_t>(extra) + 1;
    }
}

bool IsSpace(char32_t ch) { return ch == ' ' || ch == '\t'; }
} // namespace

TtfTextRenderer::TtfTextRenderer(std::string fontFolder)
    : _folder(fontFolder.empty() ? SystemFontFolder : std::move(fontFolder))
{
    if (!TTF_WasInit() && TTF_Init() != 0) {
        Log::Error(std::string("Text can't be drawn: ") + TTF_GetError());
        return;
    }
    // Opening both weights once proves that the files are there; every public call relies on
    // _ready instead of checking again.
    _ready = GetFace(false, 16) != nullptr && GetFace(true, 16) != nullptr;
}

TtfTextRenderer::~TtfTextRenderer()
{
    // A face whose font failed to open stays in the map with a null font, hence the test.
    for (auto& [key, face] : _faces)
        if (face->font) TTF_CloseFont(face->font);
}

TtfTextRenderer::Face* TtfTextRenderer::GetFace(bool bold, int pixelSize)
{
    // The clamp comes before the lookup, so all sizes above the limit share one face.
    pixelSize = std::clamp(pixelSize, 1, MaxPixelSize);
    auto found = _faces.find({bold, pixelSize});
    // A failed open is cached as well: later calls get null without touching the disk or logging
    // the error again.
    if (found != _faces.end()) return found->second->font ? found->second.get() : nullptr;

    auto face = std::make_unique<Face>();
    const std::string path = _folder + (bold ? "/DejaVuSans-Bold.ttf" : "/DejaVuSans.ttf");
    face->font = TTF_OpenFont(path.c_str(), pixelSize);
    if (!face->font) {
        Log::Error("Can't open the font " + path + ": " + TTF_GetError());
    } else {
        TTF_SetFontHinting(face->font, TTF_HINTING_LIGHT);
        face->ascent = TTF_FontAscent(face->font);
        face->height = TTF_FontHeight(face->font);
        face->lineSkip = TTF_FontLineSkip(face->font);
        // Starts with room for roughly a few rows of glyphs. At 24 pixels the width doubles from
        // 256 to 512, the first step not below 384, and the height is 96; GrowAtlas adds more when
        // needed.
        int width = 256;
        while (width < pixelSize * 16 && width < 2048) width *= 2;
        face->atlas = std::make_shared<Texture>(width, std::max(64, std::min(width, pixelSize * 4)));
    }
    // Taken before the move. The map owns the Face through a unique_ptr, so this pointer stays
    // good while other faces are added.
    Face* result = face->font ? face.get() : nullptr;
    _faces.emplace(std::make_pair(bold, pixelSize), std::move(face));
    return result;
}

// The returned reference stays valid while more glyphs are added, since unordered_map doesn't move
// its elements. Layout depends on this when it holds a glyph across further lookups.
const TtfTextRenderer::Glyph& TtfTextRenderer::GetGlyph(Face& face, char32_t ch)
{
    auto found = face.glyphs.find(ch);
    if (found != face.glyphs.end()) return found->second;

    Glyph glyph;
    char32_t drawn = ch == '\t' ? U' ' : ch;
    // A character the font lacks is drawn as the replacement character, or as a question mark if
    // that is missing too.
    if (!TTF_GlyphIsProvided32(face.font, drawn))
        drawn = TTF_GlyphIsProvided32(face.font, Replacement) ? Replacement : U'?';
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (TTF_GlyphMetrics32(face.font, drawn, &minX, &maxX, &minY, &maxY, &advance) == 0) glyph.advance = advance;
    // Spaces and empty shapes keep width 0, which Emit takes as nothing to draw; their advance
    // still moves the pen.
    if (!IsSpace(drawn) && maxX > minX) {
        if (SDL_Surface* rendered = TTF_RenderGlyph32_Blended(face.font, drawn, SDL_Color{255, 255, 255, 255})) {
            if (SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0)) {
                // A glyph reaching left of the pen, say minX -2, has its cell moved by -2; any
                // other cell starts at the pen.
                glyph.offsetX = std::min(0, minX);
                Pack(face, glyph, rgba);
                SDL_FreeSurface(rgba);
            }
            SDL_FreeSurface(rendered);
        }
    }
    // Stored under the character asked for, not the one drawn, so the fallback is worked out once
    // for each missing character.
    return face.glyphs.emplace(ch, glyph).first->second;
}

// Fills the atlas in rows from the bottom up: glyphs go side by side until one doesn't fit, then a
// new row starts above the tallest cell of the last.
void TtfTextRenderer::Pack(Face& face, Glyph& glyph, const SDL_Surface* surface)
{
    const int w = surface->w, h = surface->h;
    const int atlasWidth = face.atlas->Width();
    // A cell wider than the atlas could never fit, as only the height grows. It keeps width 0 and
    // is left out of the drawing.
    if (w <= 0 || h <= 0 || w > atlasWidth) return;
    if (face.penX + w > atlasWidth) {
        face.penX = 0;
        face.penY += face.rowHeight;
        face.rowHeight = 0;
    }
    while (face.penY + h > face.atlas->Height()) GrowAtlas(face);

    glyph.atlasX = face.penX;
    glyph.atlasY = face.penY;
    glyph.width = w;
    glyph.height = h;
    // Fetched after any growth, which replaces the texture, and through MutablePixels so that the
    // version rises and backends upload again.
    auto& pixels = face.atlas->MutablePixels();
    const auto* source = static_cast<const std::uint8_t*>(surface->pixels);
    for (int row = 0; row < h; ++row) {
        // Surfaces run top-down, textures bottom-up.
        const std::uint8_t* from = source + static_cast<size_t>(row) * static_cast<size_t>(surface->pitch);
        const size_t y = static_cast<size_t>(face.penY + h - 1 - row);
        std::uint8_t* to = pixels.data() + (y * static_cast<size_t>(atlasWidth) + static_cast<size_t>(face.penX)) * 4;
        std::memcpy(to, from, static_cast<size_t>(w) * 4);
    }
    // The extra pixel keeps neighbouring cells apart, so that filtered sampling at an edge doesn't
    // pick up the next glyph.
    face.penX += w + 1;
    face.rowHeight = std::max(face.rowHeight, h + 1);
}

void TtfTextRenderer::GrowAtlas(Face& face)
{
    // A new texture, so draw lists already holding the old one keep valid pixels; rows stay put.
    const auto& old = *face.atlas;
    auto grown = std::make_shared<Texture>(old.Width(), old.Height() * 2);
    // The old bytes can be copied in one block because the width is unchanged and rows count from
    // the bottom. Glyph positions in pixels remain right, but texture coordinates depend on the
    // height and must be computed after the last growth.
    std::memcpy(grown->MutablePixels().data(), old.Pixels().data(), old.Pixels().size());
    face.atlas = std::move(grown);
}

float TtfTextRenderer::Kerning(Face& face, char32_t previous, char32_t ch)
{
    // Zero stands for the start of a line, where there is no pair to kern.
    if (previous == 0) return 0;
    return static_cast<float>(TTF_GetFontKerningSizeGlyphs32(face.font, previous, ch));
}

// Places characters one by one and breaks a line only once a character would cross the limit.
// Every character of a line lies in one unbroken run of _placed, with x counted from the line's
// own start. At least one line always results, and a text ending in a newline gets an empty last
// one.
void TtfTextRenderer::Layout(Face& face, std::string_view text, bool wrap, float maxWidth)
{
    DecodeUtf8(text, _chars);
    _placed.clear();
    _lines.clear();
    const bool limited = wrap && maxWidth > 0;

    size_t lineStart = 0;
    size_t breakAt = SIZE_MAX;  // index of the last space on this line
    float pen = 0;
    char32_t previous = 0;
    auto endLine = [&](size_t end) {
        Line line{lineStart, end - lineStart, 0};
        // The width ends at the last character that isn't a space, so trailing spaces don't push
        // centred or right-aligned text aside. They still count in line.count.
        for (size_t i = end; i > lineStart; --i) {
            const Placed& p = _placed[i - 1];
            if (IsSpace(p.ch)) continue;
            line.width = p.x + static_cast<float>(GetGlyph(face, p.ch).advance);
            break;
        }
        _lines.push_back(line);
    };

    for (char32_t ch : _chars) {
        // Skipping it makes a carriage return plus newline a single break.
        if (ch == '\r') continue;
        if (ch == '\n') {
            endLine(_placed.size());
            lineStart = _placed.size();
            breakAt = SIZE_MAX;
            pen = 0;
            previous = 0;
            continue;
        }
        const Glyph& glyph = GetGlyph(face, ch);
        float x = pen + Kerning(face, previous, ch);
        // Spaces may run past the limit without causing a break, and a line always takes at least
        // one character, however narrow the limit.
        if (limited && !IsSpace(ch) && x + static_cast<float>(glyph.advance) > maxWidth && _placed.size() > lineStart) {
            if (breakAt != SIZE_MAX) {
                // Move the word after the last space to a new line; the space itself goes.
                endLine(breakAt);
                const size_t next = breakAt + 1;
                // The word's first character moves to x 0. With advances of 10, no kerning and a
                // limit of 45, the d of "ab cd" would end at 50: the first line keeps "ab", c
                // shifts by 30 to 0 and d lands at 10. If the space came last, the new character
                // itself starts the line and the shift is the pen.
                const float shift = next < _placed.size() ? _placed[next].x : pen;
                _placed.erase(_placed.begin() + static_cast<std::ptrdiff_t>(breakAt));
                for (size_t i = breakAt; i < _placed.size(); ++i) _placed[i].x -= shift;
                // Erasing the space moved the word down one place, so its first character now sits
                // at the old index of the space.
                lineStart = breakAt;
                pen -= shift;
                x -= shift;
                breakAt = SIZE_MAX;
            }
            // Checked again after the shift, as the moved word may still be too long on a line of
            // its own.
            if (x + static_cast<float>(glyph.advance) > maxWidth && _placed.size() > lineStart) {
                // A word longer than the line breaks where it must.
                endLine(_placed.size());
                lineStart = _placed.size();
                pen = 0;
                x = 0;
            }
        }
        if (IsSpace(ch)) breakAt = _placed.size();
        _placed.push_back({ch, x});
        pen = x + static_cast<float>(glyph.advance);
        previous = ch;
    }
    endLine(_placed.size());
}

// Takes characters off the end until three dots fit, then adds them. The line must be the last in
// _lines, because everything placed after it is dropped to let the dots join its run.
void TtfTextRenderer::Ellipsize(Face& face, Line& line, float maxWidth)
{
    const float dot = static_cast<float>(GetGlyph(face, U'.').advance);
    _placed.resize(line.first + line.count);
    while (line.count > 0) {
        const Placed& last = _placed[line.first + line.count - 1];
        const float end = last.x + static_cast<float>(GetGlyph(face, last.ch).advance);
        // Spaces go as well, so the dots follow a letter directly. With dots 8 wide and a limit of
        // 100, the last character kept must end at 76 or before.
        if (!IsSpace(last.ch) && end + 3 * dot <= maxWidth) break;
        _placed.pop_back();
        --line.count;
    }
    // When nothing is left, the dots start at 0 and are set even if they alone are too wide.
    float pen = line.count > 0 ? _placed.back().x + static_cast<float>(GetGlyph(face, _placed.back().ch).advance) : 0;
    for (int i = 0; i < 3; ++i, pen += dot) _placed.push_back({U'.', pen});
    line.count += 3;
    line.width = pen;
}

float TtfTextRenderer::LineHeight(const Face& face, const TextStyle& style) const
{
    return static_cast<float>(face.lineSkip) * style.LineSpacing;
}

Vector2 TtfTextRenderer::BlockSize(const Face& face, const TextStyle& style) const
{
    float width = 0;
    for (const Line& line : _lines) width = std::max(width, line.width);
    // The last line counts with the font's height, not the line spacing: three lines of height 28
    // spaced by 30 make 2 * 30 + 28 = 88.
    const float height = _lines.empty() ? 0
        : static_cast<float>(_lines.size() - 1) * LineHeight(face, style) + static_cast<float>(face.height);
    return {width, height};
}

Vector2 TtfTextRenderer::Measure(std::string_view text, const TextStyle& style, float maxWidth)
{
    Face* face = _ready ? GetFace(style.Bold, static_cast<int>(std::lround(style.FontSize))) : nullptr;
    if (!face || text.empty()) return {};
    Layout(*face, text, style.Wrap, maxWidth);
    return BlockSize(*face, style);
}

// Halves the range of whole sizes, taking it that a text which fits at one size also fits at all
// smaller ones. Each try lays the text out afresh. If no size fits, the smallest is returned, so
// the text may still overflow.
float TtfTextRenderer::FittedSize(std::string_view text, const TextStyle& style, const Rect& rect)
{
    if (!style.BestFit || !_ready) return style.FontSize;
    // The bounds round inwards: 9.5 to 20.7 searches 10 to 20. A maximum below the minimum leaves
    // just the minimum.
    int low = std::max(1, static_cast<int>(std::ceil(style.MinSize)));
    int high = std::max(low, static_cast<int>(std::floor(style.MaxSize)));
    const int smallest = low;
    int best = smallest;
    while (low <= high) {
        const int size = low + (high - low) / 2;
        TextStyle at = style;
        at.FontSize = static_cast<float>(size);
        const Vector2 measured = Measure(text, at, rect.width);
        if (measured.x <= rect.width && measured.y <= rect.height) {
            best = size;
            // With 10 to 72 the first try is 41; if it fits, the search goes on in 42 to 72,
            // otherwise in 10 to 40.
            low = size + 1;
        } else {
            high = size - 1;
        }
    }
    return static_cast<float>(best);
}

void TtfTextRenderer::Emit(DrawList& list, DrawCommand& command, std::string_view text, const TextStyle& style,
                           const Rect& rect, Color color, float scale)
{
    // Text, colour and an empty box at the centre are set before any early return, so the command
    // describes its text even when nothing is drawn.
    command.Text.assign(text);
    command.Color = color;
    command.Bounds = Rect(rect.Center().x, rect.Center().y, 0, 0);
    // The negated test refuses a NaN scale along with zero and negative ones, before the divisions
    // below.
    if (!_ready || !(scale > 0) || text.empty()) return;

    const Rect unscaled(rect.x / scale, rect.y / scale, rect.width / scale, rect.height / scale);
    // Fitting happens in unscaled units, then the result is scaled up: at scale 2 a rectangle 200
    // wide is fitted as 100, and a size of 20 is set in the 40 pixel face.
    const float size = FittedSize(text, style, unscaled) * scale;
    Face* face = GetFace(style.Bold, static_cast<int>(std::lround(size)));
    if (!face) return;
    Layout(*face, text, style.Wrap, rect.width);

    const float lineHeight = LineHeight(*face, style);
    if (style.Overflow != TextOverflow::Overflow && !_lines.empty()) {
        const float fit = (rect.height - static_cast<float>(face->height)) / std::max(1.0f, lineHeight);
        // The first line needs the font's height and each further one a line height: in 100 pixels
        // with 28 and 30, fit is 2.4 and three lines show. One line stays even if the rectangle is
        // too low for it.
        const size_t visible = std::clamp<size_t>(fit < 0 ? 1 : static_cast<size_t>(fit) + 1, 1, _lines.size());
        Line& last = _lines[visible - 1];
        // Worked out before the resize, which would hide that lines were dropped. The width test
        // matters for unwrapped text, where a single line can be too long.
        const bool cut = visible < _lines.size() || last.width > rect.width;
        _lines.resize(visible);
        if (style.Overflow == TextOverflow::Ellipsis && cut) Ellipsize(*face, _lines.back(), rect.width);
        if (style.Overflow == TextOverflow::Truncate) {
            // Narrows a clip that is already there, so a mask around the text keeps its effect.
            command.Clip = command.Clipped ? Rect::Intersect(command.Clip, rect) : rect;
            command.Clipped = true;
        }
    }

    const Vector2 block = BlockSize(*face, style);
    // Relies on the order of TextAlignment, three columns to a row: Right is 5, giving column 2
    // and row 1.
    const int column = static_cast<int>(style.Alignment) % 3;  // 0 left, 1 centre, 2 right
    const int row = static_cast<int>(style.Alignment) / 3;     // 0 top, 1 middle, 2 bottom
    float top = row == 0 ? rect.yMax() : row == 1 ? rect.Center().y + block.y / 2 : rect.yMin() + block.y;
    // Whole pixels here and below keep glyph cells aligned with the screen's pixels, so they
    // aren't blurred.
    top = std::round(top);

    // Read only now, when Layout and Ellipsize have loaded every glyph of the text. The lookups in
    // the loop can't grow the atlas any more, so texture and coordinates belong together.
    command.Texture = face->atlas;
    const float atlasW = static_cast<float>(face->atlas->Width());
    const float atlasH = static_cast<float>(face->atlas->Height());
    float minX = rect.xMax();
    for (size_t i = 0; i < _lines.size(); ++i) {
        const Line& line = _lines[i];
        float left = column == 0 ? rect.xMin() : column == 1 ? rect.Center().x - line.width / 2 : rect.xMax() - line.width;
        left = std::round(left);
        minX = std::min(minX, left);
        const float lineTop = top - static_cast<float>(i) * std::round(lineHeight);
        for (size_t k = line.first; k < line.first + line.count; ++k) {
            const Glyph& g = GetGlyph(*face, _placed[k].ch);
            if (g.width == 0) continue;
            const float x = left + std::round(_placed[k].x) + static_cast<float>(g.offsetX);
            const Rect quad(x, lineTop - static_cast<float>(g.height), static_cast<float>(g.width), static_cast<float>(g.height));
            const Rect uv(static_cast<float>(g.atlasX) / atlasW, static_cast<float>(g.atlasY) / atlasH,
                          static_cast<float>(g.width) / atlasW, static_cast<float>(g.height) / atlasH);
            list.AddRect(quad, uv, color);
        }
    }
    // A single line of nothing but spaces reports an empty box at the centre, whatever its
    // alignment.
    if (_lines.size() == 1 && _lines[0].width == 0) minX = std::round(rect.Center().x);
    // The y axis points up, so the box starts at the bottom of the block.
    command.Bounds = Rect(minX, top - block.y, block.x, block.y);
}

} // namespace Engine
