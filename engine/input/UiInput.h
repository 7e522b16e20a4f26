#pragma once

#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/Vector2.h"

namespace Engine {

enum class PointerEventType { Down, Up, Move, Scroll };

// Screen pixels, y up from the bottom-left. The mouse is pointer -1, touches count from 0.
struct PointerEvent {
    PointerEventType Type = PointerEventType::Move;
    int PointerId = -1;
    Vector2 Position;
    Vector2 ScrollDelta;  // wheel steps, y up
};

enum class KeyCode { Unknown, Up, Down, Left, Right, Enter, Escape, Backspace, Delete, Home, End, Tab, A, C, V, X };

struct KeyEvent {
    KeyCode Key = KeyCode::Unknown;
    bool Pressed = true;  // false on release
    bool Ctrl = false;
    bool Shift = false;
};

// One frame's pointer, key and text input for the UI, per runtime. The input backend (SDL or a
// test script) clears it at the start of each frame and fills it; the UI event system reads it
// in its update.
struct UiInput {
    std::vector<PointerEvent> Pointers;
    std::vector<KeyEvent> Keys;
    std::string Text;  // UTF-8 typed this frame
    // The text field that takes typing now, or none; kept across frames. While one does, keys
    // that edit text (Backspace) edit it instead of performing their action.
    const void* TypingField = nullptr;

    static UiInput& Current() { return Runtime::Current().Global<UiInput>(); }
    void Clear()
    {
        Pointers.clear();
        Keys.clear();
        Text.clear();
    }
};

} // namespace Engine
