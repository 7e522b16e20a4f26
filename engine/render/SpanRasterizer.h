#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

namespace Engine {

// Draws a draw list's triangles straight into a texture on the CPU, row span by row span with
// nearest sampling and source-over blending. Each texture's drawn (non-transparent) columns and
// opaque runs per row are found once per version, so the mostly empty canvases of car parts
// cost only what they draw and opaque stretches are copied. The target is drawn a band of rows
// at a time. Screenshots, headless frames, render targets and car captures all draw through it,
// so they show the same pixels.
class SpanRasterizer final {
public:
    // Fills target with clear, then draws the list on top.
    void Draw(const DrawList& list, Texture& target, Color clear);

private:
    struct Spans {
        std::weak_ptr<const Texture> owner;
        std::uint64_t version = 0;
        std::vector<std::int32_t> first, last; // per row; first > last when the row is empty
        // Runs of opaque texels (first and last column) of at least a few texels, row by row:
        // row y's are runs[runFirst[y]] up to runs[runFirst[y + 1]], pairs in column order.
        std::vector<std::int32_t> runFirst, runs;
        int x0 = 0, y0 = 0, x1 = -1, y1 = -1;  // the drawn texels' bounds, inclusive; x0 > x1 when none
    };
    struct Clip {
        int x0, y0, x1, y1; // pixels, x1 and y1 excluded
    };
    // A command with what drawing it needs, found once a frame.
    struct Command {
        const DrawCommand* source;
        Clip clip;
        const Texture* texture;
        const Spans* spans;
    };

    const Spans& SpansOf(const std::shared_ptr<const Texture>& texture);
    void DrawTriangle(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c, const Texture* texture, const Spans* spans,
                      const Clip& clip, Texture& target);
    void Prune();

    std::unordered_map<const Texture*, Spans> _spans;
    std::vector<Command> _commands;
};

} // namespace Engine
