/*
 * Tests the span rasteriser on small targets, first against hand-worked pixels and then against a
 * slow reference drawing. A test fills a draw list, draws it into a texture with a clear colour
 * and reads pixels back; later commands blend over earlier ones. Half-transparent white is used
 * where coverage matters, because a pixel drawn twice then differs from one drawn once. The
 * closing test sends many placements, tints and turns through both the rasteriser and the
 * reference and compares every pixel.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/render/SpanRasterizer.h"

using namespace Engine;

namespace {

// A 4 x 2 texture: left half opaque red, right half clear; one 2 x 2 opaque blue one.
std::shared_ptr<Texture> HalfRed()
{
    auto texture = std::make_shared<Texture>(4, 2);
    // Writes only the left two columns; the right half stays clear because a new texture starts
    // out that way.
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x) texture->SetPixel(x, y, Color(1, 0, 0, 1));
    return texture;
}

void Quad(DrawList& list, std::shared_ptr<Texture> texture, Rect rect, Rect uv, Color tint)
{
    // The kind is chosen before the texture pointer is moved from on the next line; after the move
    // the test would see null.
    auto& command = list.Begin(texture ? DrawKind::Sprite : DrawKind::Solid, nullptr);
    command.Texture = std::move(texture);
    list.AddRect(rect, uv, tint);
}

// The tolerance of 0.02 is about five steps of an 8-bit channel, enough for the rounding of a
// blend.
bool Near(Color a, Color b) { return std::abs(a.r - b.r) < 0.02f && std::abs(a.g - b.g) < 0.02f && std::abs(a.b - b.b) < 0.02f && std::abs(a.a - b.a) < 0.02f; }

} // namespace

TEST(SpanRasterizer, DrawsTexturedQuadsWithTheirTintAndSkipsWhatTheTextureLeavesClear)
{
    DrawList list;
    Quad(list, nullptr, Rect(0, 0, 8, 8), {}, Color(0, 1, 0, 1));
    Quad(list, HalfRed(), Rect(0, 0, 8, 4), Rect(0, 0, 1, 1), Color::White());
    // The uv rectangle starts at u = 1 and has a negative width, so u runs down to 0 and the red
    // half lands on the right.
    Quad(list, HalfRed(), Rect(0, 4, 8, 4), Rect(1, 0, -1, 1), Color(1, 1, 1, 0.5f)); // mirrored, half seen
    Texture target(8, 8);
    SpanRasterizer rasterizer;
    rasterizer.Draw(list, target, Color::Clear());
    EXPECT_EQ(target.GetPixel(1, 1), Color(1, 0, 0, 1));
    EXPECT_EQ(target.GetPixel(6, 1), Color(0, 1, 0, 1)) << "the clear half lets the green through";
    // Red at alpha 0.5 over opaque green gives 0.5 red and 0.5 green, with alpha back at 1.
    EXPECT_TRUE(Near(target.GetPixel(6, 6), Color(0.5f, 0.5f, 0, 1))) << "mirrored: red on the right, blended half";
    EXPECT_EQ(target.GetPixel(1, 6), Color(0, 1, 0, 1));
}

TEST(SpanRasterizer, AQuadsTwoTrianglesCoverEachPixelOnceAndClipsHold)
{
    DrawList list;
    auto& command = list.Begin(DrawKind::Solid, nullptr);
    command.Clipped = true;
    command.Clip = Rect(0, 0, 6, 8);
    list.AddRect(Rect(0, 0, 8, 8), {}, Color(1, 1, 1, 0.5f));
    Texture target(8, 8);
    SpanRasterizer rasterizer;
    rasterizer.Draw(list, target, Color::Clear());
    const Color once = target.GetPixel(0, 0);
    // White at 0.5 over a clear target leaves alpha 0.5 when drawn once; a second blend would
    // raise it to 0.75.
    EXPECT_NEAR(once.a, 0.5f, 0.01f);
    // The centres of these pixels lie exactly on the line between two opposite corners of the
    // quad, where both triangles could claim them. The loop ends at 6 because the clip does.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(target.GetPixel(i, i), once) << "the diagonal is drawn once, at " << i;
    EXPECT_EQ(target.GetPixel(7, 7).a, 0) << "outside the clip";
}

TEST(SpanRasterizer, ATallTargetIsClearedAndDrawnWholeEachRowOnce)
{
    DrawList list;
    list.Begin(DrawKind::Solid, nullptr);
    // Far taller than the other targets here, so that work divided by rows would have to join
    // without gaps or overlaps.
    list.AddRect(Rect(0, 0, 4, 150), {}, Color(1, 1, 1, 0.5f));
    for (const Color clear : {Color::Clear(), Color(0.2f, 0.4f, 0.6f, 1)}) {
        Texture target(4, 150);
        // A row left uncleared would keep this colour under the blend and differ from the others.
        target.Fill(Color(1, 0, 1, 1)); // what a last frame left
        SpanRasterizer().Draw(list, target, clear);
        const Color once = target.GetPixel(0, 0);
        // Half white over the clear colour averages the two: a blue of 0.6 gives 0.8.
        EXPECT_NEAR(once.b, (clear.b + 1) / 2, 0.01f);
        for (int y = 0; y < 150; ++y) ASSERT_EQ(target.GetPixel(3, y), once) << "row " << y;
    }
}

TEST(SpanRasterizer, ATurnedQuadCoversItsTurnedShape)
{
    DrawList list;
    list.Begin(DrawKind::Solid, nullptr);
    // A diamond: corners at the middle of each side of a 10 x 10 target.
    list.AddQuad({{5, 0}, {}, Color::White()}, {{10, 5}, {}, Color::White()}, {{5, 10}, {}, Color::White()}, {{0, 5}, {}, Color::White()});
    Texture target(10, 10);
    SpanRasterizer rasterizer;
    rasterizer.Draw(list, target, Color::Clear());
    EXPECT_EQ(target.GetPixel(5, 5).a, 1);
    EXPECT_EQ(target.GetPixel(0, 0).a, 0);
    EXPECT_EQ(target.GetPixel(9, 9).a, 0);
    // The diamond holds points whose distances from (5, 5) in x and y add up to at most 5. This
    // centre, (2.5, 5.5), gives 3 and is inside, while (0.5, 0.5) gives 9 and is outside.
    EXPECT_EQ(target.GetPixel(2, 5).a, 1);
}

TEST(SpanRasterizer, FarOffOrBrokenTrianglesDrawNothingAndDoNoHarm)
{
    DrawList list;
    list.Begin(DrawKind::Solid, nullptr);
    // By geometry this triangle encloses the target, but products of such coordinates exceed the
    // float range, so it must be dropped rather than drawn.
    list.AddTriangle({{-1e30f, -1e30f}, {}, Color::White()}, {{1e30f, -1e30f}, {}, Color::White()}, {{0, 1e30f}, {}, Color::White()});
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Comparisons with NaN are false, so a range check has to be written such that NaN fails it.
    list.AddTriangle({{nan, 0}, {}, Color::White()}, {{4, 0}, {}, Color::White()}, {{0, 4}, {}, Color::White()});
    // An ordinary small triangle that simply lies far outside the target.
    list.AddTriangle({{1e6f, 1e6f}, {}, Color::White()}, {{1e6f + 4, 1e6f}, {}, Color::White()}, {{1e6f, 1e6f + 4}, {}, Color::White()});
    Texture target(4, 4);
    SpanRasterizer rasterizer;
    rasterizer.Draw(list, target, Color::Clear());
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 4; ++y) EXPECT_EQ(target.GetPixel(x, y).a, 0) << x << ", " << y;
    // One reaching far past the target on every side still covers it.
    list.Clear();
    list.Begin(DrawKind::Solid, nullptr);
    list.AddTriangle({{-1e5f, -1e5f}, {}, Color::White()}, {{1e5f, -1e5f}, {}, Color::White()}, {{0, 1e5f}, {}, Color::White()});
    // The same rasteriser is used again on purpose: the dropped triangles must leave nothing
    // behind that disturbs a later draw.
    rasterizer.Draw(list, target, Color::Clear());
    EXPECT_EQ(target.GetPixel(0, 0).a, 1);
    EXPECT_EQ(target.GetPixel(3, 3).a, 1);
}

TEST(SpanRasterizer, ATextureDrawnAgainAfterItChangedShowsItsNewPixels)
{
    auto texture = HalfRed();
    DrawList list;
    Quad(list, texture, Rect(0, 0, 8, 4), Rect(0, 0, 1, 1), Color::White());
    Texture target(8, 4);
    SpanRasterizer rasterizer;
    rasterizer.Draw(list, target, Color::Clear());
    EXPECT_EQ(target.GetPixel(6, 1).a, 0);
    // The right half is drawn now too: the columns found for the old pixels no longer hold.
    for (int y = 0; y < 2; ++y)
        for (int x = 2; x < 4; ++x) texture->SetPixel(x, y, Color(0, 0, 1, 1));
    rasterizer.Draw(list, target, Color::Clear());
    EXPECT_EQ(target.GetPixel(1, 1), Color(1, 0, 0, 1));
    EXPECT_EQ(target.GetPixel(6, 1), Color(0, 0, 1, 1));
    EXPECT_EQ(target.GetPixel(7, 3), Color(0, 0, 1, 1));
}

namespace {

// A picture whose rows mix what the rasteriser treats apart: clear margins, opaque runs long and
// short, translucent texels and an empty row; colours change with every texel so a sample taken
// one texel off shows. Placed at (left, bottom) in a canvas of canvasWidth x canvasHeight.
std::shared_ptr<Texture> MixedPicture(int canvasWidth = 40, int canvasHeight = 12, int left = 0, int bottom = 0)
{
    // The picture itself is 40 x 12 texels, so left + 40 and bottom + 12 must not exceed the
    // canvas. Texels that are not written stay clear.
    auto texture = std::make_shared<Texture>(canvasWidth, canvasHeight);
    auto& pixels = texture->MutablePixels();
    for (int y = 0; y < 12; ++y) {
        if (y == 7) continue; // an empty row
        for (int x = 0; x < 40; ++x) {
            // Columns 0 to 2, 16 to 17, 27 to 28 and 38 to 39 keep this value, giving margins and
            // gaps. Columns 34 to 37 ramp through 60, 120, 180 and 240.
            std::uint8_t alpha = 0;
            if (x >= 3 && x < 15) alpha = 255;                  // a long opaque run
            else if (x == 15) alpha = 90;                       // a translucent texel between runs
            else if (x >= 18 && x < 27) alpha = y % 3 ? 255 : 200; // opaque on most rows
            else if (x >= 29 && x < 34) alpha = 255;            // opaque but short
            else if (x >= 34 && x < 38) alpha = static_cast<std::uint8_t>(60 * (x - 33));
            // Comes after the column rules because it overrides them for this one row.
            if (y == 10 && x >= 3 && x < 38) alpha = 255;      // a row opaque from end to end
            // Four bytes per texel, row after row. With a canvas 128 wide and the picture at (70,
            // 40), its first texel starts at (40 * 128 + 70) * 4 = 20760.
            const std::size_t at = (static_cast<std::size_t>(bottom + y) * static_cast<std::size_t>(canvasWidth) + static_cast<std::size_t>(left + x)) * 4;
            // Reaches 254 at x = 39, so it fits a byte without wrapping; the blue channel below
            // wraps by the explicit modulo.
            pixels[at] = static_cast<std::uint8_t>(20 + 6 * x);
            pixels[at + 1] = static_cast<std::uint8_t>(240 - 18 * y);
            pixels[at + 2] = static_cast<std::uint8_t>((37 * x + 53 * y) % 256);
            pixels[at + 3] = alpha;
        }
    }
    return texture;
}

// Clamps first, so values outside 0 to 1 cannot wrap in the cast, then rounds to the nearest step:
// 0.5 becomes 127.5 and so 128.
std::uint8_t Byte(double channel) { return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0, 1.0) * 255)); }

// The rasteriser's rules evaluated straight, pixel by pixel in double: a pixel is drawn by each
// triangle holding its centre, the texel nearest its uv (clamped to the texture) times the
// tint blended source over.
void ReferenceDraw(const DrawList& list, Texture& target, Color clear)
{
    target.Fill(clear);
    auto& out = target.MutablePixels();
    const auto& vertices = list.Vertices();
    const auto& indices = list.Indices();
    for (const DrawCommand& command : list) {
        const Texture* texture = command.Texture.get();
        // Written as i + 2 < count so that an empty command or an incomplete last triangle is
        // skipped without an unsigned subtraction wrapping.
        for (std::uint32_t i = 0; i + 2 < command.IndexCount; i += 3) {
            const DrawVertex* v[3] = {&vertices[indices[command.FirstIndex + i]], &vertices[indices[command.FirstIndex + i + 1]],
                                      &vertices[indices[command.FirstIndex + i + 2]]};
            // Twice the signed area of the triangle p, q, (x, y): the sign tells on which side of
            // the line from p to q the point lies.
            auto edge = [](const DrawVertex* p, const DrawVertex* q, double x, double y) {
                return (double(q->Position.x) - p->Position.x) * (y - p->Position.y) - (double(q->Position.y) - p->Position.y) * (x - p->Position.x);
            };
            const double area = edge(v[0], v[1], v[2]->Position.x, v[2]->Position.y);
            for (int y = 0; y < target.Height(); ++y)
                for (int x = 0; x < target.Width(); ++x) {
                    const double cx = x + 0.5, cy = y + 0.5;
                    // Each weight belongs to the vertex opposite its edge, and the three add up to
                    // 1. Dividing by the signed area makes them positive inside for either
                    // winding.
                    const double w0 = edge(v[1], v[2], cx, cy) / area, w1 = edge(v[2], v[0], cx, cy) / area, w2 = edge(v[0], v[1], cx, cy) / area;
                    // A weight of zero counts as inside, so a centre exactly on an edge shared by
                    // two triangles is blended twice here. A translucent case must keep pixel
                    // centres off the quad's diagonal.
                    if (w0 < 0 || w1 < 0 || w2 < 0) continue;
                    auto mix = [&](auto get) { return w0 * get(*v[0]) + w1 * get(*v[1]) + w2 * get(*v[2]); };
                    // The mixed tint is rounded to a byte before use, which is the first of the
                    // roundings the comparison allows for.
                    double r = Byte(mix([](const DrawVertex& p) { return p.Tint.r; })) / 255.0;
                    double g = Byte(mix([](const DrawVertex& p) { return p.Tint.g; })) / 255.0;
                    double b = Byte(mix([](const DrawVertex& p) { return p.Tint.b; })) / 255.0;
                    double a = Byte(mix([](const DrawVertex& p) { return p.Tint.a; })) / 255.0;
                    if (texture) {
                        // Truncates to the texel that holds the position. At u = 1 with 40 columns
                        // this gives 40, one past the end, which the clamp turns into 39.
                        const int tx = std::clamp(static_cast<int>(std::floor(mix([](const DrawVertex& p) { return p.Uv.x; }) * texture->Width())), 0, texture->Width() - 1);
                        const int ty = std::clamp(static_cast<int>(std::floor(mix([](const DrawVertex& p) { return p.Uv.y; }) * texture->Height())), 0, texture->Height() - 1);
                        const std::uint8_t* t = texture->Pixels().data() + (static_cast<std::size_t>(ty) * texture->Width() + tx) * 4;
                        r *= t[0] / 255.0, g *= t[1] / 255.0, b *= t[2] / 255.0, a *= t[3] / 255.0;
                    }
                    std::uint8_t* d = out.data() + (static_cast<std::size_t>(y) * target.Width() + x) * 4;
                    // Source over with colour not multiplied by alpha beforehand: the new colour
                    // is weighted by a and the old by 1 - a. Red 1 at a = 0.5 over 0.2 gives 0.6.
                    d[0] = Byte(r * a + d[0] / 255.0 * (1 - a)), d[1] = Byte(g * a + d[1] / 255.0 * (1 - a));
                    d[2] = Byte(b * a + d[2] / 255.0 * (1 - a)), d[3] = Byte(a + d[3] / 255.0 * (1 - a));
                }
        }
    }
}

// Pixels where a channel differs by more than rounding (tint, texel and blend each round once).
int Mismatches(const Texture& a, const Texture& b, std::string& first)
{
    // Walks the size of the first texture, so both must have the same dimensions.
    int count = 0;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x) {
            const std::uint8_t* p = a.Pixels().data() + (static_cast<std::size_t>(y) * a.Width() + x) * 4;
            const std::uint8_t* q = b.Pixels().data() + (static_cast<std::size_t>(y) * b.Width() + x) * 4;
            bool differs = false;
            for (int k = 0; k < 4; ++k) differs |= std::abs(p[k] - q[k]) > 3;
            // The increment counts each differing pixel, while its old value of 0 limits the
            // description to the first one. With no difference the string is left untouched.
            if (differs && count++ == 0)
                first = "at " + std::to_string(x) + ", " + std::to_string(y) + ": " + std::to_string(p[0]) + " " + std::to_string(p[1]) + " " +
                        std::to_string(p[2]) + " " + std::to_string(p[3]) + " vs " + std::to_string(q[0]) + " " + std::to_string(q[1]) + " " +
                        std::to_string(q[2]) + " " + std::to_string(q[3]);
        }
    return count;
}

} // namespace

// Every way a picture reaches the rows (copied runs, sampled texels, tints, turns, gradients)
// gives what the plain per-pixel rules give, over a background that shows any blend.
TEST(SpanRasterizer, EachDrawingPathMatchesThePlainPerPixelRules)
{
    struct Case {
        const char* name;
        Rect rect;
        Rect uv;
        Color tint;
        float degrees = 0;
        int picture = 0;          // 1: in a far larger, mostly clear canvas; 2: a line one texel wide; 3: none
        Color otherTint = {-1, 0, 0, 0}; // when set, the top corners' tint: a gradient
    };
    const Rect all(0, 0, 1, 1);
    // Most rectangles have fractional positions so that pixel centres do not fall on texel
    // borders, where rounding alone could pick either neighbour. At 40 x 12 a texel meets one
    // pixel; 61.7 wide stretches it about 1.5 times.
    const Case cases[] = {
        {"one texel a pixel", Rect(3.3f, 5.3f, 40, 12), all, Color::White()},
        {"scaled up", Rect(2.3f, 4.2f, 61.7f, 29.1f), all, Color::White()},
        {"scaled down", Rect(6.4f, 9.1f, 27.3f, 8.6f), all, Color::White()},
        {"mirrored", Rect(4.3f, 6.2f, 52.9f, 20.6f), Rect(1, 0, -1, 1), Color::White()},
        {"tinted", Rect(2.3f, 4.2f, 61.7f, 29.1f), all, Color(1, 0.5f, 0.25f, 0.8f)},
        {"translucent", Rect(3.3f, 5.3f, 40, 12), all, Color(1, 1, 1, 0.5f)},
        {"turned", Rect(12.3f, 18.2f, 44.1f, 16.3f), all, Color::White(), 27},
        {"turned a quarter", Rect(12.3f, 18.2f, 44.1f, 16.3f), all, Color::White(), 90},
        {"turned and tinted", Rect(12.3f, 18.2f, 44.1f, 16.3f), all, Color(0.3f, 0.9f, 0.6f, 0.7f), -31},
        {"turned in a wide canvas", Rect(1.3f, 2.2f, 66.1f, 58.3f), all, Color::White(), 19, 1},
        {"a translucent colour", Rect(3.3f, 5.3f, 40, 12), all, Color(0.9f, 0.4f, 0.1f, 0.6f), 0, 3},
        {"a line one texel wide", Rect(20.3f, 6.2f, 9.1f, 40.1f), all, Color::White(), 0, 2},
        {"a gradient over the picture", Rect(2.3f, 4.2f, 61.7f, 29.1f), all, Color(1, 0.2f, 0.4f, 1), 0, 0, Color(0.1f, 1, 0.8f, 0.6f)},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        auto picture = test.picture == 1 ? MixedPicture(128, 64, 70, 40) : MixedPicture();
        if (test.picture == 2) {
            picture = std::make_shared<Texture>(3, 4);
            // Only the middle of three columns is opaque. Stretched over 9.1 pixels it is about 3
            // wide, and its red rises from 0 to 0.6 so a wrong row shows.
            for (int y = 0; y < 4; ++y) picture->SetPixel(1, y, Color(0.2f * y, 1, 0.5f, 1));
        }
        DrawList list;
        // A background in a gradient, so every blend has something to show.
        list.Begin(DrawKind::Solid, nullptr);
        list.AddQuad({{0, 0}, {}, Color(0.9f, 0.1f, 0.2f, 1)}, {{72, 0}, {}, Color(0.2f, 0.8f, 0.1f, 1)},
                     {{72, 64}, {}, Color(0.1f, 0.3f, 0.9f, 1)}, {{0, 64}, {}, Color(0.5f, 0.5f, 0.5f, 1)});
        Texture background(72, 64);
        // Drawn now, while the list holds only the background, to have something to compare with
        // once the picture has been added.
        SpanRasterizer().Draw(list, background, Color::Clear());
        auto& command = list.Begin(DrawKind::Sprite, nullptr);
        // Without a texture the command stays a sprite but is filled with its tint alone.
        if (test.picture != 3) command.Texture = picture;
        // Remembers where the picture's vertices begin, so the rotation below leaves the
        // background in place.
        const std::size_t first = list.Vertices().size();
        const Rect& r = test.rect;
        // A negative red marks the second tint as unset, in which case the top corners take the
        // same tint as the bottom ones.
        const Color top = test.otherTint.r >= 0 ? test.otherTint : test.tint;
        list.AddQuad({{r.xMin(), r.yMin()}, {test.uv.xMin(), test.uv.yMin()}, test.tint}, {{r.xMax(), r.yMin()}, {test.uv.xMax(), test.uv.yMin()}, test.tint},
                     {{r.xMax(), r.yMax()}, {test.uv.xMax(), test.uv.yMax()}, top}, {{r.xMin(), r.yMax()}, {test.uv.xMin(), test.uv.yMax()}, top});
        list.RotateVertices(first, {36.1f, 32.3f}, test.degrees);
        Texture drawn(72, 64), expected(72, 64);
        SpanRasterizer rasterizer;
        rasterizer.Draw(list, drawn, Color::Clear());
        // Draws the whole list, background included, so both targets start from the same clear
        // colour.
        ReferenceDraw(list, expected, Color::Clear());
        std::string where;
        EXPECT_EQ(Mismatches(drawn, expected, where), 0) << where;
        // Guards against an empty agreement: if both sides drew no picture they would match each
        // other, but they would also match the background.
        EXPECT_GT(Mismatches(drawn, background, where), 100) << "the picture shows";
    }
}
