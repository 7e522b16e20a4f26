#include "engine/render/SpanRasterizer.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

std::uint8_t ToByte(float channel) { return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255)); }

// ceil(value), kept within lo..hi before it becomes an int (far-off or broken vertices stay safe).
inline int CeilWithin(float value, int lo, int hi)
{
    if (!(value > static_cast<float>(lo))) return lo;
    if (!(value < static_cast<float>(hi))) return hi;
    return static_cast<int>(std::ceil(value));
}

// x / 255 for x in 0..65025, exactly.
inline std::uint32_t Div255(std::uint32_t x) { return (x + 1 + (x >> 8)) >> 8; }

// Source over destination, as the window's blend mode: rgb = s * a + d * (1 - a), a = a + d * (1 - a).
inline void Blend(std::uint8_t* d, std::uint32_t r, std::uint32_t g, std::uint32_t b, std::uint32_t a)
{
    if (a == 255) {
        d[0] = static_cast<std::uint8_t>(r), d[1] = static_cast<std::uint8_t>(g), d[2] = static_cast<std::uint8_t>(b), d[3] = 255;
        return;
    }
    const std::uint32_t k = 255 - a;
    d[0] = static_cast<std::uint8_t>(Div255(r * a + d[0] * k));
    d[1] = static_cast<std::uint8_t>(Div255(g * a + d[1] * k));
    d[2] = static_cast<std::uint8_t>(Div255(b * a + d[2] * k));
    d[3] = static_cast<std::uint8_t>(a + Div255(d[3] * k));
}

// An attribute over the triangle as a plane: value = dx * x + dy * y + c.
struct Plane {
    float dx = 0, dy = 0, c = 0;
    float At(float x, float y) const { return dx * x + dy * y + c; }
};

Plane Fit(float x0, float y0, float v0, float x1, float y1, float v1, float x2, float y2, float v2, float inverseArea)
{
    Plane p;
    p.dx = ((v1 - v0) * (y2 - y0) - (v2 - v0) * (y1 - y0)) * inverseArea;
    p.dy = ((v2 - v0) * (x1 - x0) - (v1 - v0) * (x2 - x0)) * inverseArea;
    p.c = v0 - p.dx * x0 - p.dy * y0;
    return p;
}

} // namespace

const SpanRasterizer::Spans& SpanRasterizer::SpansOf(const std::shared_ptr<const Texture>& texture)
{
    Spans& spans = _spans[texture.get()];
    if (spans.owner.lock() == texture && spans.version == texture->Version()) return spans;
    spans.owner = texture;
    spans.version = texture->Version();
    const int w = texture->Width(), h = texture->Height();
    spans.first.assign(static_cast<std::size_t>(h), w);
    spans.last.assign(static_cast<std::size_t>(h), -1);
    const std::uint8_t* pixels = texture->Pixels().data();
    for (int y = 0; y < h; ++y) {
        const std::uint8_t* row = pixels + static_cast<std::size_t>(y) * static_cast<std::size_t>(w) * 4;
        int first = 0, last = w - 1;
        while (first < w && row[first * 4 + 3] == 0) ++first;
        while (last > first && row[last * 4 + 3] == 0) --last;
        if (first < w) spans.first[static_cast<std::size_t>(y)] = first, spans.last[static_cast<std::size_t>(y)] = last;
    }
    return spans;
}

void SpanRasterizer::Prune()
{
    for (auto it = _spans.begin(); it != _spans.end();) it = it->second.owner.expired() ? _spans.erase(it) : std::next(it);
}

void SpanRasterizer::Draw(const DrawList& list, Texture& target, Color clear)
{
    const int width = target.Width(), height = target.Height();
    auto& pixels = target.MutablePixels();
    const std::uint8_t fill[4] = {ToByte(clear.r), ToByte(clear.g), ToByte(clear.b), ToByte(clear.a)};
    if (fill[0] == fill[1] && fill[1] == fill[2] && fill[2] == fill[3]) {
        std::fill(pixels.begin(), pixels.end(), fill[0]);
    } else {
        for (std::size_t i = 0; i < pixels.size(); i += 4) std::copy(fill, fill + 4, pixels.begin() + static_cast<std::ptrdiff_t>(i));
    }
    const auto& vertices = list.Vertices();
    const auto& indices = list.Indices();
    for (const DrawCommand& command : list) {
        if (command.IndexCount == 0) continue;
        Clip clip{0, 0, width, height};
        if (command.Clipped) {
            clip.x0 = CeilWithin(std::floor(command.Clip.xMin()), 0, width);
            clip.y0 = CeilWithin(std::floor(command.Clip.yMin()), 0, height);
            clip.x1 = CeilWithin(command.Clip.xMax(), 0, width);
            clip.y1 = CeilWithin(command.Clip.yMax(), 0, height);
            if (clip.x0 >= clip.x1 || clip.y0 >= clip.y1) continue;
        }
        const Texture* texture = command.Texture && command.Texture->Width() > 0 && command.Texture->Height() > 0 ? command.Texture.get() : nullptr;
        const Spans* spans = texture ? &SpansOf(command.Texture) : nullptr;
        for (std::uint32_t i = 0; i + 2 < command.IndexCount; i += 3) {
            const std::uint32_t at = command.FirstIndex + i;
            DrawTriangle(vertices[indices[at]], vertices[indices[at + 1]], vertices[indices[at + 2]], texture, spans, clip, target);
        }
    }
    Prune();
}

void SpanRasterizer::DrawTriangle(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c, const Texture* texture,
                                  const Spans* spans, const Clip& clip, Texture& target)
{
    const float x0 = a.Position.x, y0 = a.Position.y, x1 = b.Position.x, y1 = b.Position.y, x2 = c.Position.x, y2 = c.Position.y;
    const float area = (x1 - x0) * (y2 - y0) - (x2 - x0) * (y1 - y0);
    if (!(std::fabs(area) > 1e-12f) || !std::isfinite(area)) return;
    const float inverseArea = 1 / area;

    const int rowFirst = CeilWithin(std::min({y0, y1, y2}) - 0.5f, clip.y0, clip.y1);
    const int rowEnd = CeilWithin(std::max({y0, y1, y2}) - 0.5f, clip.y0, clip.y1);
    if (rowFirst >= rowEnd) return;

    // Edges oriented so the inside is where each edge function is positive.
    const float sign = area > 0 ? 1.0f : -1.0f;
    const float ex[3][2] = {{x0, y0}, {x1, y1}, {x2, y2}};

    const bool sameTint = a.Tint == b.Tint && b.Tint == c.Tint;
    const Plane u = texture ? Fit(x0, y0, a.Uv.x, x1, y1, b.Uv.x, x2, y2, c.Uv.x, inverseArea) : Plane{};
    const Plane v = texture ? Fit(x0, y0, a.Uv.y, x1, y1, b.Uv.y, x2, y2, c.Uv.y, inverseArea) : Plane{};
    Plane tint[4];
    if (!sameTint)
        for (int k = 0; k < 4; ++k) {
            auto channel = [k](const DrawVertex& p) { return k == 0 ? p.Tint.r : k == 1 ? p.Tint.g : k == 2 ? p.Tint.b : p.Tint.a; };
            tint[k] = Fit(x0, y0, channel(a), x1, y1, channel(b), x2, y2, channel(c), inverseArea);
        }
    const std::uint32_t tr = ToByte(a.Tint.r), tg = ToByte(a.Tint.g), tb = ToByte(a.Tint.b), ta = ToByte(a.Tint.a);
    if (sameTint && ta == 0) return;

    const int tw = texture ? texture->Width() : 0, th = texture ? texture->Height() : 0;
    const std::uint8_t* texels = texture ? texture->Pixels().data() : nullptr;
    std::uint8_t* out = target.MutablePixels().data();
    const int targetWidth = target.Width();
    // A row of the texture per screen row (upright pictures): the span is cut to its drawn columns.
    const bool uprightRows = texture && std::fabs(v.dx) * static_cast<float>(th) < 1e-4f && std::fabs(u.dx) > 0;

    for (int y = rowFirst; y < rowEnd; ++y) {
        const float yc = static_cast<float>(y) + 0.5f;
        float left = static_cast<float>(clip.x0), right = static_cast<float>(clip.x1);
        bool empty = false;
        for (int e = 0; e < 3 && !empty; ++e) {
            const float* p = ex[e];
            const float* q = ex[(e + 1) % 3];
            // E(x) = (q.x - p.x) * (yc - p.y) - (q.y - p.y) * (x - p.x), times sign, must be >= 0.
            const float A = -(q[1] - p[1]) * sign;
            const float B = (q[0] - p[0]) * (yc - p[1]) * sign + (q[1] - p[1]) * p[0] * sign;
            if (A == 0) {
                if (B < 0) empty = true;
            } else if (A > 0) {
                left = std::max(left, -B / A);
            } else {
                right = std::min(right, -B / A);
            }
        }
        if (empty) continue;
        int first = CeilWithin(left - 0.5f, clip.x0, clip.x1);
        int end = CeilWithin(right - 0.5f, clip.x0, clip.x1);
        if (first >= end) continue;

        float uu = 0, vv = 0;
        int row = 0;
        if (texture) {
            const float xc = static_cast<float>(first) + 0.5f;
            uu = u.At(xc, yc) * static_cast<float>(tw);
            vv = v.At(xc, yc) * static_cast<float>(th);
            if (uprightRows) {
                row = std::min(CeilWithin(std::floor(vv), 0, th), th - 1);
                const int drawnFirst = spans->first[static_cast<std::size_t>(row)], drawnLast = spans->last[static_cast<std::size_t>(row)];
                if (drawnFirst > drawnLast) continue;
                // Columns where the sampled texel lies within the drawn ones.
                const float du = u.dx * static_cast<float>(tw);
                float from = (static_cast<float>(drawnFirst) - uu) / du, to = (static_cast<float>(drawnLast + 1) - uu) / du;
                if (from > to) std::swap(from, to);
                const int skip = CeilWithin(std::floor(from), 0, end - first);
                const int stop = std::min(end - first, CeilWithin(to, -1, end - first) + 1);
                if (skip >= stop) continue;
                uu += du * static_cast<float>(skip);
                end = first + stop;
                first += skip;
            }
        }
        const float du = u.dx * static_cast<float>(tw), dv = v.dx * static_cast<float>(th);
        std::uint8_t* d = out + (static_cast<std::size_t>(y) * static_cast<std::size_t>(targetWidth) + static_cast<std::size_t>(first)) * 4;
        if (uprightRows && sameTint) {
            // The common case (upright sprites): one texture row, the column in 16.16 fixed point.
            const std::uint8_t* texelRow = texels + static_cast<std::size_t>(row) * static_cast<std::size_t>(tw) * 4;
            const float limit = static_cast<float>(tw) * 65536.0f;
            std::int64_t fu = static_cast<std::int64_t>(std::clamp(uu * 65536.0f, -limit, limit));
            const std::int64_t fdu = static_cast<std::int64_t>(std::clamp(du * 65536.0f, -limit, limit));
            const bool white = (tr & tg & tb & ta) == 255;
            const std::int64_t last = tw - 1;
            for (int x = first; x < end; ++x, d += 4, fu += fdu) {
                const std::int64_t column = std::clamp<std::int64_t>(fu >> 16, 0, last);
                const std::uint8_t* t = texelRow + column * 4;
                if (t[3] == 0) continue;
                if (white) {
                    Blend(d, t[0], t[1], t[2], t[3]);
                    continue;
                }
                const std::uint32_t al = Div255(ta * t[3]);
                if (al != 0) Blend(d, Div255(tr * t[0]), Div255(tg * t[1]), Div255(tb * t[2]), al);
            }
            continue;
        }
        for (int x = first; x < end; ++x, d += 4, uu += du, vv += dv) {
            std::uint32_t r = tr, g = tg, bl = tb, al = ta;
            if (!sameTint) {
                const float xc = static_cast<float>(x) + 0.5f;
                r = ToByte(tint[0].At(xc, yc)), g = ToByte(tint[1].At(xc, yc)), bl = ToByte(tint[2].At(xc, yc)), al = ToByte(tint[3].At(xc, yc));
            }
            if (texture) {
                const int tx = uu > 0 ? std::min(static_cast<int>(std::min(uu, static_cast<float>(tw))), tw - 1) : 0;
                const int ty = uprightRows ? row : vv > 0 ? std::min(static_cast<int>(std::min(vv, static_cast<float>(th))), th - 1) : 0;
                const std::uint8_t* t = texels + (static_cast<std::size_t>(ty) * static_cast<std::size_t>(tw) + static_cast<std::size_t>(tx)) * 4;
                if (t[3] == 0) continue;
                r = Div255(r * t[0]), g = Div255(g * t[1]), bl = Div255(bl * t[2]), al = Div255(al * t[3]);
            }
            if (al == 0) continue;
            Blend(d, r, g, bl, al);
        }
    }
}

} // namespace Engine
