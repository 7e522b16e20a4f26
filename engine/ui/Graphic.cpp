/*
 * Works out a graphic's final colour and copies its settings, except the tint, to a clone.
 */
#include "engine/ui/Graphic.h"

namespace Engine {

Color Graphic::DrawColor(float alpha) const
{
    Engine::Color c = Multiply(Color, _tint);
    c.a *= alpha;
    return c;
}

void Graphic::CopyGraphicTo(Graphic& copy) const
{
    copy.Color = Color;
    copy.RaycastTarget = RaycastTarget;
    copy.SetEnabled(Enabled());
}

} // namespace Engine
