#pragma once

#include "engine/core/Rect.h"
#include "engine/core/Runtime.h"

namespace Engine {

// The size of what is drawn to, in pixels, per runtime. The window backend sets it on every
// resize; headless runs keep 1280x720 unless a test sets another. A minimised window reports
// 0x0: readers that divide by the size keep their last good value.
struct Screen {
    int Width = 1280;
    int Height = 720;
    float Dpi = 96;
    Rect SafeArea{0, 0, 1280, 720};  // the part not covered by notches, in pixels (y up)

    static Screen& Current() { return Runtime::Current().Global<Screen>(); }
    static void SetSize(int width, int height)
    {
        auto& screen = Current();
        const bool safeWasFull = screen.SafeArea == Rect(0, 0, static_cast<float>(screen.Width), static_cast<float>(screen.Height));
        screen.Width = width;
        screen.Height = height;
        if (safeWasFull) screen.SafeArea = Rect(0, 0, static_cast<float>(width), static_cast<float>(height));
    }
};

} // namespace Engine
