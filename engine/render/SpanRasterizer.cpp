#include "engine/render/SpanRasterizer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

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

// ceil(x / d) for d > 0.
inline std::int64_t CeilDiv(std::int64_t x, std::int64_t d) { return x >= 0 ? (x + d - 1) / d : -(-x / d); }

// x / 255 for x in 0..65025, exactly.
inline std::uint32_t Div255(std::uint32_t x) { return (x + 1 + (x >> 8)) >> 8; }

// Opaque runs shorter than this are left to the texel-by-texel loop.
constexpr int MinimumRun = 8;

// Rows drawn together: 1280 pixels wide, a band is 160 KB and stays in a core's cache.
constexpr int BandRows = 32;

// A triangle's one tint in bytes.
struct Tint {
    std::uint32_t r = 255, g = 255, b = 255, a = 255;
    bool White() const { return (r & g & b & a) == 255; }
};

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

// Texel t, times the tint, over d; a clear texel leaves d as it is.
template <bool White>
inline void BlendTexel(std::uint8_t* d, const std::uint8_t* t, const Tint& tint)
{
    if (t[3] == 0) return;
    if constexpr (White) {
        Blend(d, t[0], t[1], t[2], t[3]);
    } else {
        const std::uint32_t a = Div255(tint.a * t[3]);
        if (a != 0) Blend(d, Div255(tint.r * t[0]), Div255(tint.g * t[1]), Div255(tint.b * t[2]), a);
    }
}

// n copies of one pixel from d on.
inline void Fill(std::uint8_t* d, int n, const std::uint8_t pixel[4])
{
    std::uint32_t word;
    std::memcpy(&word, pixel, 4);
    for (int i = 0; i < n; ++i) std::memcpy(d + static_cast<std::ptrdiff_t>(i) * 4, &word, 4);
}

// One colour over n pixels from d on, blended as Blend does (a below 255).
inline void BlendRun(std::uint8_t* d, int n, const Tint& tint)
{
    const std::uint32_t ra = tint.r * tint.a, ga = tint.g * tint.a, ba = tint.b * tint.a, k = 255 - tint.a;
    for (int i = 0; i < n; ++i, d += 4) {
        d[0] = static_cast<std::uint8_t>(Div255(ra + d[0] * k));
        d[1] = static_cast<std::uint8_t>(Div255(ga + d[1] * k));
        d[2] = static_cast<std::uint8_t>(Div255(ba + d[2] * k));
        d[3] = static_cast<std::uint8_t>(tint.a + Div255(d[3] * k));
    }
}

// n pixels sampling one texture row at column fu (16.16 fixed point) on, fdu a pixel, clamped to the row.
template <bool White>
void SampleRow(std::uint8_t* d, std::int64_t n, const std::uint8_t* texelRow, std::int64_t fu, std::int64_t fdu, std::int64_t lastColumn,
               const Tint& tint)
{
    for (std::int64_t i = 0; i < n; ++i, d += 4, fu += fdu) BlendTexel<White>(d, texelRow + std::clamp<std::int64_t>(fu >> 16, 0, lastColumn) * 4, tint);
}

// n pixels whose columns all lie in one opaque run: the texels as they are.
void CopyRow(std::uint8_t* d, std::int64_t n, const std::uint8_t* texelRow, std::int64_t fu, std::int64_t fdu)
{
    // Steps of about a texel that climb n - 1 columns over n - 1 pixels climb one each: the
    // texture's own run, copied whole.
    if (n > 0 && ((fu + fdu * (n - 1)) >> 16) - (fu >> 16) == n - 1) {
        std::memcpy(d, texelRow + (fu >> 16) * 4, static_cast<std::size_t>(n) * 4);
        return;
    }
    for (std::int64_t i = 0; i < n; ++i, d += 4, fu += fdu) std::memcpy(d, texelRow + (fu >> 16) * 4, 4);
}

// An upright row, untinted and left to right: the pixels over each opaque run are copied, the
// others blended texel by texel.
void CopyRunsRow(std::uint8_t* d, std::int64_t n, const std::uint8_t* texelRow, std::int64_t fu, std::int64_t fdu, std::int64_t lastColumn,
                 const std::int32_t* run, const std::int32_t* runsEnd)
{
    const Tint white;
    for (; run != runsEnd && n > 0; run += 2) {
        // Before: the pixels left of the run's first column; within: those up to its last.
        const std::int64_t before = std::clamp<std::int64_t>(CeilDiv((static_cast<std::int64_t>(run[0]) << 16) - fu, fdu), 0, n);
        const std::int64_t within = std::clamp<std::int64_t>(CeilDiv(((static_cast<std::int64_t>(run[1]) + 1) << 16) - fu, fdu), before, n);
        SampleRow<true>(d, before, texelRow, fu, fdu, lastColumn, white);
        CopyRow(d + before * 4, within - before, texelRow, fu + fdu * before, fdu);
        d += within * 4, fu += fdu * within, n -= within;
    }
    SampleRow<true>(d, n, texelRow, fu, fdu, lastColumn, white);
}

// n pixels of a turned picture: both texel coordinates in 16.16 fixed point, clamped to the texture.
template <bool White>
void TurnedRow(std::uint8_t* d, int n, const std::uint8_t* texels, int tw, int th, std::int64_t fu, std::int64_t fv, std::int64_t fdu,
               std::int64_t fdv, const Tint& tint)
{
    const std::int64_t lastColumn = tw - 1, lastRow = th - 1;
    for (int i = 0; i < n; ++i, d += 4, fu += fdu, fv += fdv) {
        const std::int64_t column = std::clamp<std::int64_t>(fu >> 16, 0, lastColumn);
        const std::int64_t line = std::clamp<std::int64_t>(fv >> 16, 0, lastRow);
        BlendTexel<White>(d, texels + (line * tw + column) * 4, tint);
    }
}

// value (texels) in 16.16 fixed point, kept within a million texels either way.
inline std::int64_t Fixed(float value)
{
    constexpr float limit = 68719476736.0f; // 2^36
    return static_cast<std::int64_t>(std::clamp(value * 65536.0f, -limit, limit));
}

// Cuts from..to (pixels along a row) to those whose sample value + step * i picks a texel in
// lo..hi of a size-texel axis, clamped as sampling clamps. It keeps a pixel of margin each side,
// since sampling still tests every texel it reads; a step too small to divide by cuts nothing.
inline void CutToTexels(float value, float step, int lo, int hi, int size, int& from, int& to)
{
    constexpr float infinity = std::numeric_limits<float>::infinity();
    if (!(std::fabs(step) > 1e-3f)) return;
    const float low = lo <= 0 ? -infinity : static_cast<float>(lo), high = hi >= size - 1 ? infinity : static_cast<float>(hi + 1);
    float a = (low - value) / step, b = (high - value) / step;
    if (a > b) std::swap(a, b);
    const int first = CeilWithin(std::floor(a) - 1, from, to), end = CeilWithin(std::ceil(b) + 1, from, to);
    from = first, to = std::max(first, end);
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
    spans.runFirst.assign(static_cast<std::size_t>(h) + 1, 0);
    spans.runs.clear();
    spans.x0 = w, spans.y0 = h, spans.x1 = -1, spans.y1 = -1;
    const std::uint8_t* pixels = texture->Pixels().data();
    for (int y = 0; y < h; ++y) {
        const std::uint8_t* row = pixels + static_cast<std::size_t>(y) * static_cast<std::size_t>(w) * 4;
        const auto at = static_cast<std::size_t>(y);
        spans.runFirst[at] = static_cast<std::int32_t>(spans.runs.size());
        int first = 0, last = w - 1;
        while (first < w && row[first * 4 + 3] == 0) ++first;
        while (last > first && row[last * 4 + 3] == 0) --last;
        if (first >= w) continue;
        spans.first[at] = first, spans.last[at] = last;
        for (int x = first; x <= last;) {
            if (row[x * 4 + 3] != 255) {
                ++x;
                continue;
            }
            const int start = x;
            while (x <= last && row[x * 4 + 3] == 255) ++x;
            if (x - start >= MinimumRun) spans.runs.insert(spans.runs.end(), {start, x - 1});
        }
        spans.x0 = std::min(spans.x0, first), spans.x1 = std::max(spans.x1, last);
        spans.y0 = std::min(spans.y0, y), spans.y1 = y;
    }
    spans.runFirst[static_cast<std::size_t>(h)] = static_cast<std::int32_t>(spans.runs.size());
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
    _commands.clear();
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
        if (spans && spans->x0 > spans->x1) continue; // a texture with nothing drawn
        _commands.push_back({&command, clip, texture, spans});
    }
    // A band of rows at a time, every command over it: the rows stay in cache while layer after
    // layer is drawn on them. Rows are drawn each on their own, so the pixels are as in one pass.
    const auto& vertices = list.Vertices();
    const auto& indices = list.Indices();
    for (int band = 0; band < height; band += BandRows) {
        const int bandEnd = std::min(height, band + BandRows);
        std::uint8_t* bandPixels = pixels.data() + static_cast<std::size_t>(band) * static_cast<std::size_t>(width) * 4;
        if (fill[0] == fill[1] && fill[1] == fill[2] && fill[2] == fill[3])
            std::memset(bandPixels, fill[0], static_cast<std::size_t>(bandEnd - band) * static_cast<std::size_t>(width) * 4);
        else
            Fill(bandPixels, (bandEnd - band) * width, fill);
        for (const Command& command : _commands) {
            Clip clip = command.clip;
            clip.y0 = std::max(clip.y0, band), clip.y1 = std::min(clip.y1, bandEnd);
            if (clip.y0 >= clip.y1) continue;
            for (std::uint32_t i = 0; i + 2 < command.source->IndexCount; i += 3) {
                const std::uint32_t at = command.source->FirstIndex + i;
                DrawTriangle(vertices[indices[at]], vertices[indices[at + 1]], vertices[indices[at + 2]], command.texture, command.spans, clip, target);
            }
        }
    }
    Prune();
}

void SpanRasterizer::DrawTriangle(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c, const Texture* texture,
                                  const Spans* spans, const Clip& clip, Texture& target)
{
    const float x0 = a.Position.x, y0 = a.Position.y, x1 = b.Position.x, y1 = b.Position.y, x2 = c.Position.x, y2 = c.Position.y;
    const int rowFirst = CeilWithin(std::min({y0, y1, y2}) - 0.5f, clip.y0, clip.y1);
    const int rowEnd = CeilWithin(std::max({y0, y1, y2}) - 0.5f, clip.y0, clip.y1);
    if (rowFirst >= rowEnd) return;

    const float area = (x1 - x0) * (y2 - y0) - (x2 - x0) * (y1 - y0);
    if (!(std::fabs(area) > 1e-12f) || !std::isfinite(area)) return;
    const float inverseArea = 1 / area;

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
    const Tint one{ToByte(a.Tint.r), ToByte(a.Tint.g), ToByte(a.Tint.b), ToByte(a.Tint.a)};
    const std::uint32_t tr = one.r, tg = one.g, tb = one.b, ta = one.a;
    if (sameTint && ta == 0) return;
    const bool white = one.White();

    const int tw = texture ? texture->Width() : 0, th = texture ? texture->Height() : 0;
    const std::uint8_t* texels = texture ? texture->Pixels().data() : nullptr;
    std::uint8_t* out = target.MutablePixels().data();
    const int targetWidth = target.Width();
    // A row of the texture per screen row (upright pictures): the span is cut to its drawn columns.
    const bool uprightRows = texture && std::fabs(v.dx) * static_cast<float>(th) < 1e-4f && std::fabs(u.dx) > 0;
    const float du = u.dx * static_cast<float>(tw), dv = v.dx * static_cast<float>(th);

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
                float from = (static_cast<float>(drawnFirst) - uu) / du, to = (static_cast<float>(drawnLast + 1) - uu) / du;
                if (from > to) std::swap(from, to);
                const int skip = CeilWithin(std::floor(from), 0, end - first);
                const int stop = std::min(end - first, CeilWithin(to, -1, end - first) + 1);
                if (skip >= stop) continue;
                uu += du * static_cast<float>(skip);
                end = first + stop;
                first += skip;
            } else {
                // Turned pictures: only the columns whose samples land in the drawn texels' bounds.
                int from = 0, to = end - first;
                CutToTexels(uu, du, spans->x0, spans->x1, tw, from, to);
                CutToTexels(vv, dv, spans->y0, spans->y1, th, from, to);
                if (from >= to) continue;
                end = first + to;
                first += from;
                uu += du * static_cast<float>(from);
                vv += dv * static_cast<float>(from);
            }
        }
        std::uint8_t* d = out + (static_cast<std::size_t>(y) * static_cast<std::size_t>(targetWidth) + static_cast<std::size_t>(first)) * 4;
        const int count = end - first;
        if (!texture && sameTint) {
            if (ta == 255) {
                const std::uint8_t pixel[4] = {static_cast<std::uint8_t>(tr), static_cast<std::uint8_t>(tg), static_cast<std::uint8_t>(tb), 255};
                Fill(d, count, pixel);
            } else {
                BlendRun(d, count, one);
            }
            continue;
        }
        if (uprightRows && sameTint) {
            // The common case (upright sprites): one texture row, the column in 16.16 fixed point.
            const std::uint8_t* texelRow = texels + static_cast<std::size_t>(row) * static_cast<std::size_t>(tw) * 4;
            const float limit = static_cast<float>(tw) * 65536.0f;
            const std::int64_t fu = static_cast<std::int64_t>(std::clamp(uu * 65536.0f, -limit, limit));
            const std::int64_t fdu = static_cast<std::int64_t>(std::clamp(du * 65536.0f, -limit, limit));
            const std::int32_t* runs = spans->runs.data();
            const auto at = static_cast<std::size_t>(row);
            if (white && fdu > 0 && spans->runFirst[at] < spans->runFirst[at + 1])
                CopyRunsRow(d, count, texelRow, fu, fdu, tw - 1, runs + spans->runFirst[at], runs + spans->runFirst[at + 1]);
            else if (white)
                SampleRow<true>(d, count, texelRow, fu, fdu, tw - 1, one);
            else
                SampleRow<false>(d, count, texelRow, fu, fdu, tw - 1, one);
            continue;
        }
        if (texture && sameTint) {
            if (white)
                TurnedRow<true>(d, count, texels, tw, th, Fixed(uu), Fixed(vv), Fixed(du), Fixed(dv), one);
            else
                TurnedRow<false>(d, count, texels, tw, th, Fixed(uu), Fixed(vv), Fixed(du), Fixed(dv), one);
            continue;
        }
        // Gradients: samples and colours stepped along the row from its first pixel.
        float tintAt[4] = {}, tintStep[4] = {};
        for (int k = 0; k < 4; ++k) tintAt[k] = tint[k].At(static_cast<float>(first) + 0.5f, yc), tintStep[k] = tint[k].dx;
        for (int i = 0; i < count; ++i, d += 4) {
            const float step = static_cast<float>(i);
            std::uint32_t r = ToByte(tintAt[0] + tintStep[0] * step), g = ToByte(tintAt[1] + tintStep[1] * step);
            std::uint32_t bl = ToByte(tintAt[2] + tintStep[2] * step), al = ToByte(tintAt[3] + tintStep[3] * step);
            if (texture) {
                const float su = uu + du * step, sv = vv + dv * step;
                const int tx = su > 0 ? std::min(static_cast<int>(std::min(su, static_cast<float>(tw))), tw - 1) : 0;
                const int ty = uprightRows ? row : sv > 0 ? std::min(static_cast<int>(std::min(sv, static_cast<float>(th))), th - 1) : 0;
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
