/*
 * Checks the text renderer that the engine fixture provides by laying out short strings and
 * looking at the quads that come out. Draw appends a command to a shared list, and the tests read
 * its bounds, index count, clip and texture. Measure and FittedSize are called directly where a
 * test needs an expected width or size. Sizes are compared with other measurements or loose
 * limits, so exact glyph metrics matter little.
 */
#include <gtest/gtest.h>

#include "engine/render/TextRenderer.h"
#include "engine/render/TtfTextRenderer.h"
#include "tests/support/EngineFixture.h"

using Engine::DrawKind;
using Engine::DrawList;
using Engine::Rect;
using Engine::TextAlignment;
using Engine::TextOverflow;
using Engine::TextStyle;

class Text : public Testing::EngineFixture {
protected:
    // Sets text in rect and returns its command; the glyph count is its quads.
    const Engine::DrawCommand& Draw(std::string_view text, const TextStyle& style, Rect rect, float scale = 1)
    {
        auto& command = _list.Begin(DrawKind::Text, nullptr);
        Engine::TextRenderer::Current().Emit(_list, command, text, style, rect, Engine::Color::Black(), scale);
        return command;
    }
    // A glyph is a quad of two triangles, so six indices: 60 indices are 10 glyphs. Characters
    // that draw nothing, such as spaces, are missing from the count.
    static size_t Glyphs(const Engine::DrawCommand& c) { return c.IndexCount / 6; }

    DrawList _list;
};

TEST_F(Text, EveryRuntimeHasTheDejaVuRenderer)
{
    auto* ttf = dynamic_cast<Engine::TtfTextRenderer*>(&Engine::TextRenderer::Current());
    ASSERT_NE(ttf, nullptr);
    EXPECT_TRUE(ttf->Ready());
    TextStyle style;
    // A width of 0 sets no limit: the default style wraps, yet the text is expected to stay one
    // line high.
    const auto regular = ttf->Measure("Quarter mile", style, 0);
    style.Bold = true;
    const auto bold = ttf->Measure("Quarter mile", style, 0);
    EXPECT_GT(regular.x, 50);
    EXPECT_GT(bold.x, regular.x);
    EXPECT_NEAR(regular.y, 28, 3);  // one line of 24 px DejaVu
}

TEST_F(Text, MarkupAndUnicodeAreDrawnAsTheyAre)
{
    TextStyle style;
    style.Wrap = false;
    const Rect rect(0, 0, 600, 50);
    EXPECT_EQ(Glyphs(Draw("<b>Ace</b>", style, rect)), 10u);
    // The count goes by characters, not bytes: ë takes two bytes and the two ideographs three
    // each, yet they give one quad each.
    EXPECT_EQ(Glyphs(Draw("Zoë 日本", style, rect)), 5u);  // the space draws nothing
    // The byte ff can't start a sequence and c3 lacks its second byte. Each bad byte still takes
    // one glyph, so 1 + 1 + 1 = 3.
    const auto& broken = Draw(std::string_view("A\xff\xc3", 3), style, rect);  // malformed UTF-8
    EXPECT_EQ(Glyphs(broken), 3u);
    EXPECT_EQ(broken.Text, std::string_view("A\xff\xc3", 3));
    EXPECT_EQ(broken.Texture, Draw("A", style, rect).Texture);  // one atlas per font and size
}

TEST_F(Text, AlignmentPlacesTheBlockInTheRectangle)
{
    const Rect rect(100, 200, 400, 100);
    struct Case {
        TextAlignment alignment;
        float left, right, bottom, top;  // expected distance to the edges, -1: don't care
    };
    const Case cases[] = {
        {TextAlignment::TopLeft, 0, -1, -1, 0},
        {TextAlignment::BottomRight, -1, 0, 0, -1},
        {TextAlignment::Center, -2, -2, -2, -2},  // -2: equal to the opposite side
    };
    for (const auto& c : cases) {
        TextStyle style;
        style.Alignment = c.alignment;
        const Rect b = Draw("Launch", style, rect).Bounds;
        // y grows upwards, so the bottom gap is measured from yMin. For TopLeft the block must
        // start near x 100 and end near y 300, each within 1.
        const float left = b.xMin() - rect.xMin(), right = rect.xMax() - b.xMax();
        const float bottom = b.yMin() - rect.yMin(), top = rect.yMax() - b.yMax();
        if (c.left >= 0) { EXPECT_NEAR(left, c.left, 1) << int(c.alignment); }
        if (c.right >= 0) { EXPECT_NEAR(right, c.right, 1) << int(c.alignment); }
        if (c.bottom >= 0) { EXPECT_NEAR(bottom, c.bottom, 1) << int(c.alignment); }
        if (c.top >= 0) { EXPECT_NEAR(top, c.top, 1) << int(c.alignment); }
        if (c.left == -2) { EXPECT_NEAR(left, right, 1.5f); }
        if (c.top == -2) { EXPECT_NEAR(top, bottom, 1.5f); }
        EXPECT_GT(b.width, 40);
    }
}

TEST_F(Text, WrapsAtSpacesAndBreaksLongWords)
{
    TextStyle style;
    const auto& oneLine = Draw("Shift up now", style, Rect(0, 0, 1000, 200));
    const float lineHeight = oneLine.Bounds.height;
    const auto& wrapped = Draw("Shift up now", style, Rect(0, 0, 65, 200));
    EXPECT_LE(wrapped.Bounds.width, 65);
    EXPECT_GT(wrapped.Bounds.height, lineHeight * 2);
    EXPECT_EQ(Glyphs(wrapped), 10u);  // the spaces at the breaks go
    // A word that would only partly fit moves to the next line whole.
    auto& text = Engine::TextRenderer::Current();
    // The width takes in "Go fast", so breaking inside the word would leave "er" below. Whole-word
    // wrapping gives the lines "Go" and "faster", and the wider one sets the bounds.
    const auto& moved = Draw("Go faster", style, Rect(0, 0, text.Measure("Go fast", style, 0).x + 2, 200));
    EXPECT_NEAR(moved.Bounds.width, text.Measure("faster", style, 0).x, 1);
    const auto& word = Draw("Supercalifragilistic", style, Rect(0, 0, 60, 400));
    EXPECT_LE(word.Bounds.width, 60);
    EXPECT_EQ(Glyphs(word), 20u);
    style.Wrap = false;
    EXPECT_NEAR(Draw("Shift up now", style, Rect(0, 0, 90, 200)).Bounds.height, lineHeight, 0.5f);
}

TEST_F(Text, OverflowEllipsisAndTruncate)
{
    TextStyle style;
    style.Wrap = false;
    const Rect narrow(0, 0, 120, 40);
    style.Overflow = TextOverflow::Ellipsis;
    const auto& ellipsis = Draw("NightRider_Supreme", style, narrow);
    EXPECT_LE(ellipsis.Bounds.width, narrow.width);
    EXPECT_LT(Glyphs(ellipsis), 18u);
    // The command keeps the full string although fewer glyphs are drawn, so code that reads it
    // still sees the whole name.
    EXPECT_EQ(ellipsis.Text, "NightRider_Supreme");
    EXPECT_FALSE(ellipsis.Clipped);
    EXPECT_EQ(Glyphs(Draw("Nitro", style, narrow)), 5u);  // fits: left alone

    style.Overflow = TextOverflow::Truncate;
    const auto& truncated = Draw("NightRider_Supreme", style, narrow);
    EXPECT_TRUE(truncated.Clipped);
    EXPECT_EQ(truncated.Clip, narrow);

    style.Wrap = true;
    style.Overflow = TextOverflow::Ellipsis;
    // At about 28 a line, two lines take 56 of the 60 and a third would need 84, so the rest of
    // the text must be cut.
    const auto& lines = Draw("one two three four five six seven", style, Rect(0, 0, 100, 60));
    EXPECT_LE(lines.Bounds.height, 60);
}

TEST_F(Text, BestFitPicksTheLargestSizeThatFits)
{
    auto& text = Engine::TextRenderer::Current();
    TextStyle style;
    style.BestFit = true;
    style.MinSize = 8;
    style.MaxSize = 60;
    const Rect box(0, 0, 200, 40);
    const float shortSize = text.FittedSize("GO", style, box);
    const float longSize = text.FittedSize("Race finished in record time", style, box);
    EXPECT_GT(shortSize, longSize);
    EXPECT_GE(longSize, 8);
    TextStyle at = style;
    at.FontSize = longSize;
    const auto fits = text.Measure("Race finished in record time", at, box.width);
    EXPECT_LE(fits.x, box.width);
    EXPECT_LE(fits.y, box.height);
    // One size up must overflow in width or height; without this check a size that is merely small
    // enough would pass.
    at.FontSize = longSize + 1;
    const auto bigger = text.Measure("Race finished in record time", at, box.width);
    EXPECT_TRUE(bigger.x > box.width || bigger.y > box.height);
    style.BestFit = false;
    EXPECT_EQ(text.FittedSize("GO", style, box), style.FontSize);
}

TEST_F(Text, CanvasScaleEnlargesTheGlyphs)
{
    TextStyle style;
    const auto& one = Draw("3", style, Rect(0, 0, 100, 100), 1);
    const float h1 = one.Bounds.height;
    const auto& two = Draw("3", style, Rect(0, 0, 200, 200), 2);
    EXPECT_NEAR(two.Bounds.height, h1 * 2, 3);
}
