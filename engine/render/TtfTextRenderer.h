#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/ITextRenderer.h"

typedef struct _TTF_Font TTF_Font;
struct SDL_Surface;

namespace Engine {

// Text through SDL_ttf in DejaVu Sans, regular and bold. Glyphs are rasterised once per font
// and pixel size into an atlas texture, so a steady screen sets its text without allocating.
// Sizes are whole pixels: the style's size times the scale, rounded.
class TtfTextRenderer final : public ITextRenderer {
public:
    // fontFolder holds DejaVuSans.ttf and DejaVuSans-Bold.ttf; empty: the system's DejaVu folder.
    explicit TtfTextRenderer(std::string fontFolder = {});
    ~TtfTextRenderer() override;
    TtfTextRenderer(const TtfTextRenderer&) = delete;
    TtfTextRenderer& operator=(const TtfTextRenderer&) = delete;

    // False when a font file is missing: text then measures as nothing and draws nothing.
    bool Ready() const { return _ready; }

    Vector2 Measure(std::string_view text, const TextStyle& style, float maxWidth) override;
    float FittedSize(std::string_view text, const TextStyle& style, const Rect& rect) override;
    // rect is in screen pixels; the text is set at FittedSize(text, style, rect / scale) * scale.
    void Emit(DrawList& list, DrawCommand& command, std::string_view text, const TextStyle& style,
              const Rect& rect, Color color, float scale) override;

private:
    struct Glyph {
        int advance = 0;
        int atlasX = 0, atlasY = 0;  // bottom-left in the atlas, row 0 at the bottom
        int width = 0, height = 0;    // the rendered cell: the font's height tall
        int offsetX = 0;              // cell's left edge relative to the pen
    };
    struct Face {
        TTF_Font* font = nullptr;
        int ascent = 0;
        int height = 0;
        int lineSkip = 0;
        std::unordered_map<char32_t, Glyph> glyphs;
        std::shared_ptr<Texture> atlas;
        int penX = 0, penY = 0, rowHeight = 0;  // packing cursor, from the top row down
    };
    struct Placed {
        char32_t ch;
        float x;  // pen position within the line
    };
    struct Line {
        size_t first = 0, count = 0;
        float width = 0;
    };

    Face* GetFace(bool bold, int pixelSize);
    const Glyph& GetGlyph(Face& face, char32_t ch);
    void Pack(Face& face, Glyph& glyph, const SDL_Surface* surface);
    void GrowAtlas(Face& face);
    // Lays the text out in _placed / _lines, wrapped at maxWidth (<= 0: no limit).
    void Layout(Face& face, std::string_view text, bool wrap, float maxWidth);
    void Ellipsize(Face& face, Line& line, float maxWidth);
    float Kerning(Face& face, char32_t previous, char32_t ch);
    float LineHeight(const Face& face, const TextStyle& style) const;
    Vector2 BlockSize(const Face& face, const TextStyle& style) const;

    std::string _folder;
    bool _ready = false;
    std::map<std::pair<bool, int>, std::unique_ptr<Face>> _faces;
    // Scratch storage reused by every call.
    std::vector<char32_t> _chars;
    std::vector<Placed> _placed;
    std::vector<Line> _lines;
};

} // namespace Engine
