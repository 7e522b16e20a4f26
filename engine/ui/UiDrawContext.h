#pragma once

#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/render/DrawList.h"
#include "engine/render/ITextRenderer.h"
#include "engine/ui/UiFrame.h"

namespace Engine {

// What a canvas hands each element it draws: the list, the element's place on screen, the
// clip of the masks above it, the alpha of its canvas groups and the text renderer (none:
// text commands carry their text but no glyphs).
struct UiDrawContext {
    DrawList& List;
    ITextRenderer* Text = nullptr;
    UiFrame Frame;
    bool Clipped = false;
    Rect Clip;
    float Alpha = 1;

    // Starts a command with the clip and bounds filled in.
    DrawCommand& Begin(DrawKind kind, const Object* source, Color color, const Rect& bounds) const
    {
        DrawCommand& command = List.Begin(kind, source);
        command.Color = color;
        command.Bounds = bounds;
        command.Clipped = Clipped;
        command.Clip = Clip;
        return command;
    }
    // Screen pixels per canvas unit (the larger axis, for font sizes).
    float Scale() const { return Frame.Scale.x > Frame.Scale.y ? Frame.Scale.x : Frame.Scale.y; }
};

} // namespace Engine
