/*
 * Each query first refreshes a per-runtime record from the current screen, then answers from it;
 * 1280 by 720 stands in until a real size has been seen.
 */
#include "engine/ui/UiScreen.h"

#include "engine/core/Runtime.h"
#include "engine/render/Screen.h"

namespace Engine {

namespace {
struct LastGood {
    Vector2 size{1280, 720};
    Rect safeArea{0, 0, 1280, 720};
};

LastGood& Refresh()
{
    auto& last = Runtime::Current().Global<LastGood>();
    const auto& screen = Screen::Current();
    if (screen.Width > 0 && screen.Height > 0) {
        last.size = {static_cast<float>(screen.Width), static_cast<float>(screen.Height)};
        // Checked apart from the size: an empty safe area keeps the earlier one even when the size
        // has just changed.
        if (screen.SafeArea.width > 0 && screen.SafeArea.height > 0) last.safeArea = screen.SafeArea;
    }
    return last;
}
} // namespace

Vector2 UiScreen::Size() { return Refresh().size; }
Rect UiScreen::SafeArea() { return Refresh().safeArea; }

} // namespace Engine
