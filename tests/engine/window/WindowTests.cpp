#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render/SdlWindow.h"
#include "engine/render/TextRenderer.h"
#include "tests/support/EngineFixture.h"

using namespace Engine;

// The X libraries SDL loads keep a few bytes until exit and are unloaded before the leak check
// can name them, so this program alone skips that check.
extern "C" const char* __lsan_default_options() { return "detect_leaks=0"; }

class Window : public Testing::EngineFixture {};

// Opens a real window (under Xvfb in the test script), draws a coloured rectangle and a label,
// and reads the window's pixels back.
TEST_F(Window, DrawsAColouredImageAndALabel)
{
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (scripts/test runs this under xvfb-run)";
    // Xvfb has no GPU: SDL's own renderer on the window, so no GL driver is loaded.
    setenv("SDL_RENDER_DRIVER", "software", 0);
    auto window = SdlWindow::Open("Zorvane test", 640, 360);
    ASSERT_NE(window, nullptr);
    DrawList list;
    auto& image = list.Begin(DrawKind::Image, nullptr);
    image.Bounds = Rect(20, 20, 200, 100);
    list.AddRect(image.Bounds, {}, Color(1, 0, 0));
    auto& label = list.Begin(DrawKind::Text, nullptr);
    TextStyle style;
    style.FontSize = 60;
    style.Bold = true;
    TextRenderer::Current().Emit(list, label, "GO", style, Rect(300, 200, 300, 120), Color::White(), 1);
    window->Draw(list);
    auto pixels = window->ReadPixels();
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(pixels->GetPixel(100, 60), Color(1, 0, 0));
    int white = 0;
    for (int y = 200; y < 320; ++y)
        for (int x = 300; x < 600; ++x)
            if (pixels->GetPixel(x, y).r > 0.9f) ++white;
    EXPECT_GT(white, 200);  // the label's glyphs
    EXPECT_EQ(pixels->GetPixel(630, 10), Color::Black());
}
