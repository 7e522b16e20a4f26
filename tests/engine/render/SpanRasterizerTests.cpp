#include <limits>
#include <memory>

#include <gtest/gtest.h>

#include "engine/render/SpanRasterizer.h"

using namespace Engine;

namespace {

// A 4 x 2 texture: left half opaque red, right half clear; one 2 x 2 opaque blue one.
std::shared_ptr<Texture> HalfRed()
{
    auto texture = std::make_shared<Texture>(4, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x) texture->SetPixel(x, y, Color(1, 0, 0, 1));
    return texture;
}

void Quad(DrawList& list, std::shared_ptr<Texture> texture, Rect rect, Rect uv, Color tint)
{
    auto& command = list.Begin(texture ? DrawKind::Sprite : DrawKind::Solid, nullptr);
    command.Texture = std::move(texture);
    list.AddRect(rect, uv, tint);
}

bool Near(Color a, Color b) { return std::abs(a.r - b.r) < 0.02f && std::abs(a.g - b.g) < 0.02f && std::abs(a.b - b.b) < 0.02f && std::abs(a.a - b.a) < 0.02f; }

} // namespace

TEST(SpanRasterizer, DrawsTexturedQuadsWithTheirTintAndSkipsWhatTheTextureLeavesClear)
{
    DrawList list;
    Quad(list, nullptr, Rect(0, 0, 8, 8), {}, Color(0, 1, 0, 1));
    Quad(list, HalfRed(), Rect(0, 0, 8, 4), Rect(0, 0, 1, 1), Color::White());
    Quad(list, HalfRed(), Rect(0, 4, 8, 4), Rect(1, 0, -1, 1), Color(1, 1, 1, 0.5f)); // mirrored, half seen
    Texture target(8, 8);
    SpanRasterizer rasterizer;
    rasterizer.Draw(list, target, Color::Clear());
    EXPECT_EQ(target.GetPixel(1, 1), Color(1, 0, 0, 1));
    EXPECT_EQ(target.GetPixel(6, 1), Color(0, 1, 0, 1)) << "the clear half lets the green through";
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
    EXPECT_NEAR(once.a, 0.5f, 0.01f);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(target.GetPixel(i, i), once) << "the diagonal is drawn once, at " << i;
    EXPECT_EQ(target.GetPixel(7, 7).a, 0) << "outside the clip";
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
    EXPECT_EQ(target.GetPixel(2, 5).a, 1);
}

TEST(SpanRasterizer, FarOffOrBrokenTrianglesDrawNothingAndDoNoHarm)
{
    DrawList list;
    list.Begin(DrawKind::Solid, nullptr);
    list.AddTriangle({{-1e30f, -1e30f}, {}, Color::White()}, {{1e30f, -1e30f}, {}, Color::White()}, {{0, 1e30f}, {}, Color::White()});
    const float nan = std::numeric_limits<float>::quiet_NaN();
    list.AddTriangle({{nan, 0}, {}, Color::White()}, {{4, 0}, {}, Color::White()}, {{0, 4}, {}, Color::White()});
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
