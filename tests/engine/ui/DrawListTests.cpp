/*
 * Checks what the canvases put into the draw list: geometry, colour, clipping, order and scale.
 * Tests build objects, call Draw and look up the resulting commands by source or text; a change to
 * an object or material shows only after another Draw. Two helpers turn a command's index range
 * back into bounds and area, so shapes can be checked without rendering. Coordinates are pixels
 * with y upwards, on a 1280 by 720 screen unless a test sets another size.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/TextLabel.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/UiScreen.h"
#include "tests/engine/ui/UiFixture.h"

using namespace Engine;

namespace {
class UiDrawList : public Testing::UiFixture {};

// Glyph stand-in: one quad per byte, 10 units wide at scale 1.
class FakeText final : public ITextRenderer {
public:
    // Ignores the width limit, so nothing wraps: "abc" measures 30 by the font size.
    Vector2 Measure(std::string_view text, const TextStyle& style, float) override
    {
        return {10.0f * static_cast<float>(text.size()), style.FontSize};
    }
    float FittedSize(std::string_view, const TextStyle& style, const Rect&) override { return style.FontSize; }
    // Places quads from the rectangle's lower left corner and ignores alignment, so the geometry
    // depends only on byte count, rectangle and scale: at scale 2 the third glyph starts 40 to the
    // right.
    void Emit(DrawList& list, DrawCommand&, std::string_view text, const TextStyle&, const Rect& rect, Color color,
              float scale) override
    {
        for (size_t i = 0; i < text.size(); ++i)
            list.AddRect({rect.x + static_cast<float>(i) * 10 * scale, rect.y, 10 * scale, 10 * scale}, {0, 0, 1, 1}, color);
        lastScale = scale;
    }
    float lastScale = 0;
};

// Follows the command's indices, so vertices of other commands don't count. The start values lie
// far outside the screen and the first vertex replaces them; with no indices they remain, and the
// result matches no expected rectangle.
Rect VertexBounds(const DrawList& list, const DrawCommand& c)
{
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (uint32_t i = c.FirstIndex; i < c.FirstIndex + c.IndexCount; ++i) {
        const Vector2 p = list.Vertices()[list.Indices()[i]].Position;
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    return Rect::MinMax(x0, y0, x1, y1);
}

// Adds up the triangles, each half the absolute cross product of two edges, so winding doesn't
// matter: (0,0), (10,0), (0,10) gives 50. Overlapping triangles count twice, so a shape drawn
// partly double gives too large an area.
float CoveredArea(const DrawList& list, const DrawCommand& c)
{
    float area = 0;
    for (uint32_t i = c.FirstIndex; i + 2 < c.FirstIndex + c.IndexCount + 0; i += 3) {
        const Vector2 a = list.Vertices()[list.Indices()[i]].Position, b = list.Vertices()[list.Indices()[i + 1]].Position,
                      d = list.Vertices()[list.Indices()[i + 2]].Position;
        area += std::fabs((b.x - a.x) * (d.y - a.y) - (d.x - a.x) * (b.y - a.y)) / 2;
    }
    return area;
}
} // namespace

TEST_F(UiDrawList, LabelShowsItsTextColourAndPlaceScaledByTheCanvas)
{
    auto* scaler = canvasObject->AddComponent<CanvasScaler>();
    scaler->UiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->ReferenceResolution = {640, 360};
    auto* panel = Make<CanvasGroup>("Panel", nullptr, 100, 50, 300, 200);
    panel->Alpha = 0.5f;
    auto* label = Make<TextLabel>("Title", panel->GetGameObject(), 10, 20, 100, 30);
    label->Text = "Go <b>";
    label->Color = {1, 0, 0, 1};
    auto fake = std::make_shared<FakeText>();
    TextRenderer::Set(fake);

    const DrawList& drawn = Draw();
    const DrawCommand* text = drawn.FindText("Go <b>");  // markup stays plain text
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->Source, label);
    EXPECT_EQ(text->Color, Color(1, 0, 0, 0.5f));
    // The canvas scales by 2: x is (100 + 10) * 2, y is (50 + 20) * 2, and the size of 100 by 30
    // doubles as well.
    EXPECT_EQ(text->Bounds, Rect(220, 140, 200, 60));
    EXPECT_EQ(text->IndexCount, 6u * 6u);  // one glyph quad per character
    EXPECT_FLOAT_EQ(fake->lastScale, 2);
}

TEST_F(UiDrawList, ImageFillCoversItsShareOfTheRectangle)
{
    auto* bar = Make<Image>("Bar", nullptr, 0, 0, 200, 100);
    bar->Type = Image::ImageType::Filled;
    bar->Method = Image::FillMethod::Horizontal;
    bar->FillOrigin = static_cast<int>(Image::OriginHorizontal::Right);
    // A quarter of 200 is 50, filled from the right edge: x 150 to 200.
    bar->SetFillAmount(0.25f);
    auto* ring = Make<Image>("Ring", nullptr, 300, 0, 100, 100);
    ring->Type = Image::ImageType::Filled;
    ring->Method = Image::FillMethod::Radial360;
    ring->FillOrigin = static_cast<int>(Image::Origin360::Top);
    ring->SetFillAmount(0.5f);

    const DrawList& drawn = Draw();
    const DrawCommand* barCommand = drawn.FindBySource(bar);
    ASSERT_NE(barCommand, nullptr);
    EXPECT_FLOAT_EQ(barCommand->FillAmount, 0.25f);
    EXPECT_EQ(VertexBounds(drawn, *barCommand), Rect(150, 0, 50, 100));
    const DrawCommand* ringCommand = drawn.FindBySource(ring);
    ASSERT_NE(ringCommand, nullptr);
    // Clockwise from the top, half a turn is the right half.
    EXPECT_EQ(VertexBounds(drawn, *ringCommand), Rect(350, 0, 50, 100));
    EXPECT_NEAR(CoveredArea(drawn, *ringCommand), 5000, 1);

    ring->FillClockwise = false;
    // An eighth of a turn the other way is 45 degrees, which ends at the upper left corner: a
    // triangle with two sides of 50, area 1250.
    ring->SetFillAmount(0.125f);
    const DrawList& again = Draw();
    EXPECT_EQ(VertexBounds(again, *again.FindBySource(ring)), Rect(300, 50, 50, 50));
    EXPECT_NEAR(CoveredArea(again, *again.FindBySource(ring)), 1250, 1);
}

// A tutorial overlay's material cuts a round hole; where the circle reaches past the overlay's
// edge nothing is drawn outside it, and a centre off the overlay draws it whole.
TEST_F(UiDrawList, AnOverlayWithAHoleMaterialLeavesTheHoleUncovered)
{
    auto* shade = Make<Image>("Shade", nullptr, 0, 0, 1280, 720);
    auto material = std::make_shared<Material>();
    shade->Material = material;
    // Draws anew on each call, since the material changes in between. A missing command gives -1,
    // which no expected area matches.
    const auto area = [&] {
        const DrawList& drawn = Draw();
        const DrawCommand* command = drawn.FindBySource(shade);
        return command ? CoveredArea(drawn, *command) : -1.0f;
    };
    EXPECT_NEAR(area(), 1280.0f * 720, 1) << "a material without a hole";

    material->SetVector("_HoleCenter", {0.5f, 0.5f, 0, 0});
    // The centre is a fraction of the overlay and the radius a fraction of its height, so this is
    // a circle of radius 100 px around (640, 360).
    material->SetFloat("_HoleRadius", 100.0f / 720);
    const float circle = 3.14159265f * 100 * 100;
    // The circle is built from straight edges, so 1% of its area, about 314, is allowed.
    EXPECT_NEAR(area(), 1280.0f * 720 - circle, circle * 0.01f);
    EXPECT_EQ(VertexBounds(list, *list.FindBySource(shade)), Rect(0, 0, 1280, 720));

    // The hole at the left edge: half of it lies off the overlay.
    material->SetVector("_HoleCenter", {1.0f / 1280, 0.5f, 0, 0});
    // The centre is 1 px inside the edge, so the hole takes a strip of about 200 more than half
    // the circle, still within the tolerance.
    EXPECT_NEAR(area(), 1280.0f * 720 - circle / 2, circle * 0.01f);
    EXPECT_EQ(VertexBounds(list, *list.FindBySource(shade)), Rect(0, 0, 1280, 720));

    material->SetVector("_HoleCenter", {1.5f, 0.5f, 0, 0});
    EXPECT_NEAR(area(), 1280.0f * 720, 1) << "a centre off the overlay";
    material->SetVector("_HoleCenter", {0.5f, 0.5f, 0, 0});
    material->SetFloat("_HoleRadius", 0);
    EXPECT_NEAR(area(), 1280.0f * 720, 1) << "a radius of 0";
}

TEST_F(UiDrawList, LaterSiblingsAndHigherCanvasesDrawOnTop)
{
    auto* back = Make<Image>("Back", nullptr, 0, 0, 100, 100);
    auto* front = Make<Image>("Front", nullptr, 0, 0, 100, 100);
    auto* popupObject = GameObject::Create("Popup");
    auto* popup = popupObject->AddComponent<Canvas>();
    popup->SortingOrder = 5;
    auto* dialog = Make<Image>("Dialog", popupObject, 0, 0, 50, 50);
    // A canvas created first but sorted higher still comes last.
    canvas->SortingOrder = 1;

    const DrawList& drawn = Draw();
    // A higher index is drawn later and so on top.
    const int b = drawn.IndexOf(drawn.FindBySource(back));
    const int f = drawn.IndexOf(drawn.FindBySource(front));
    const int d = drawn.IndexOf(drawn.FindBySource(dialog));
    EXPECT_LT(b, f);
    EXPECT_LT(f, d);

    front->GetGameObject()->SetSiblingIndex(0);
    const DrawList& swapped = Draw();
    EXPECT_GT(swapped.IndexOf(swapped.FindBySource(back)), swapped.IndexOf(swapped.FindBySource(front)));
}

TEST_F(UiDrawList, MaskedChildIsClippedToEveryMaskAbove)
{
    auto* outer = Make<RectMask>("Outer", nullptr, 100, 100, 200, 200);
    auto* inner = Make<RectMask>("Inner", outer->GetGameObject(), 150, -50, 100, 100);
    auto* child = Make<Image>("Child", inner->GetGameObject(), 0, 0, 400, 400);
    auto* outside = Make<Image>("Outside", nullptr, 0, 0, 10, 10);

    const DrawList& drawn = Draw();
    const DrawCommand* c = drawn.FindBySource(child);
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->Clipped);
    // Outer covers 100 to 300 on both axes, inner x 250 to 350 and y 50 to 150. What they share is
    // x 250 to 300 and y 100 to 150.
    EXPECT_EQ(c->Clip, Rect(250, 100, 50, 50));
    EXPECT_FALSE(drawn.FindBySource(outside)->Clipped);
}

TEST_F(UiDrawList, MinimisedWindowKeepsTheLastCanvasAndSafeArea)
{
    auto* image = Make<Image>("Corner", nullptr, 0, 0, 10, 10);
    auto* rect = image->GetGameObject()->GetComponent<RectTransform>();
    rect->AnchorMin = rect->AnchorMax = {1, 1};
    Screen::SetSize(1000, 500);
    EXPECT_EQ(Draw().FindBySource(image)->Bounds, Rect(1000, 500, 10, 10));
    // A size of 0 by 0 stands for the minimised window. The canvas and UiScreen keep the last real
    // size, while Screen itself reports an empty safe area.
    Screen::SetSize(0, 0);
    EXPECT_EQ(canvas->PixelRect(), Rect(0, 0, 1000, 500));
    EXPECT_EQ(Draw().FindBySource(image)->Bounds, Rect(1000, 500, 10, 10));
    EXPECT_EQ(Screen::Current().SafeArea, Rect(0, 0, 0, 0));
    EXPECT_EQ(UiScreen::SafeArea(), Rect(0, 0, 1000, 500));
}

TEST_F(UiDrawList, ScalerMatchesWidthHeightOrABlend)
{
    auto* scaler = canvasObject->AddComponent<CanvasScaler>();
    scaler->UiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->ReferenceResolution = {800, 600};
    // Width alone gives 2.4 and height alone 1.8. The blend is a geometric mean, about 2.078; a
    // plain average would be 2.1 and fail.
    struct Case { float match; float expected; } cases[] = {{0, 1920.0f / 800}, {1, 1080.0f / 600}, {0.5f, std::sqrt(2.4f * 1.8f)}};
    for (auto c : cases) {
        scaler->MatchWidthOrHeight = c.match;
        EXPECT_NEAR(scaler->ScaleFor({1920, 1080}), c.expected, 1e-4) << c.match;
    }
    Screen::SetSize(1600, 1200);
    scaler->MatchWidthOrHeight = 0;
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 2);
    EXPECT_EQ(canvas->RootFrame().Local.Size(), Vector2(800, 600));
}
