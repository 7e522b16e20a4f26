/*
 * Turns an image's settings into triangles in a draw list and reports its preferred size to
 * layout. Populate opens a draw command, picks the texture and its UV window, then lets the image
 * type choose the geometry: one rectangle, nine slices or a partial fill. Radial fills go through
 * AddFan, whose outline follows the rectangle's edges. Positions are computed unrotated; a turn is
 * applied at the end to the vertices this call appended.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawContext.h"

namespace Engine {

namespace {
// Canvas units per sprite pixel: a sprite of 100 pixels per unit shows one unit per pixel.
float UnitsPerPixel(const Sprite& sprite) { return sprite.PixelsPerUnit > 0 ? 100.0f / sprite.PixelsPerUnit : 1.0f; }

// Texture coordinates follow from where the point lies in the rectangle, so a cut shape shows its
// part of the picture undistorted. A point a quarter of the way across gets uv.x + 0.25 *
// uv.width.
DrawVertex Vertex(Vector2 p, const Rect& rect, const Rect& uv, Color tint)
{
    const float u = rect.width != 0 ? (p.x - rect.x) / rect.width : 0;
    const float v = rect.height != 0 ? (p.y - rect.y) / rect.height : 0;
    return {p, {uv.x + u * uv.width, uv.y + v * uv.height}, tint};
}

// Where a ray from inside (or on the edge of) the rectangle leaves it.
Vector2 ExitPoint(const Rect& r, Vector2 c, float angle)
{
    // Each side the ray heads for gives a distance, and the nearest wins. Near-zero components are
    // skipped because the cosine of 90 degrees is a tiny non-zero float: from a point on the left
    // edge it could give a distance of 0 to that same edge and collapse the ray.
    const float dx = std::cos(angle), dy = std::sin(angle);
    float t = Mathf::Infinity;
    if (dx > 1e-6f) t = std::min(t, (r.xMax() - c.x) / dx);
    if (dx < -1e-6f) t = std::min(t, (r.xMin() - c.x) / dx);
    if (dy > 1e-6f) t = std::min(t, (r.yMax() - c.y) / dy);
    if (dy < -1e-6f) t = std::min(t, (r.yMin() - c.y) / dy);
    if (!std::isfinite(t)) t = 0;
    return {c.x + dx * t, c.y + dy * t};
}

// A fan from c covering the part of the rectangle swept from start by sweep radians
// (negative: clockwise), with the rectangle's corners kept.
void AddFan(DrawList& list, const Rect& r, const Rect& uv, Color tint, Vector2 c, float start, float sweep)
{
    if (sweep == 0) return;
    const float direction = sweep > 0 ? 1.0f : -1.0f;
    const float span = std::fabs(sweep);
    // Room for the start, up to four corners and the end, as offsets from start in the sweep's
    // direction.
    float steps[6];
    int count = 0;
    steps[count++] = 0;
    const Vector2 corners[4] = {r.Min(), {r.xMax(), r.yMin()}, r.Max(), {r.xMin(), r.yMax()}};
    for (const Vector2 corner : corners) {
        const Vector2 d = corner - c;
        // When the centre sits on a corner, as in a 90 degree fill, that corner has no direction
        // and is left out.
        if (d.SqrMagnitude() < 1e-6f) continue;
        float along = (std::atan2(d.y, d.x) - start) * direction;
        along = std::fmod(along, 2 * Mathf::Pi);
        if (along < 0) along += 2 * Mathf::Pi;
        // Corners at the very ends of the sweep would only add empty triangles. In a square filled
        // from a corner, the far corner lies 45 degrees in: at amount 0.75 the 67.5 degree sweep
        // splits there into two triangles.
        if (along > 1e-5f && along < span - 1e-5f) steps[count++] = along;
    }
    for (int i = 2; i < count; ++i)  // at most four corners: insertion sort
        for (int j = i; j > 1 && steps[j] < steps[j - 1]; --j) std::swap(steps[j], steps[j - 1]);
    steps[count++] = span;
    const DrawVertex centre = Vertex(c, r, uv, tint);
    Vector2 previous = ExitPoint(r, c, start);
    for (int i = 1; i < count; ++i) {
        const Vector2 next = ExitPoint(r, c, start + direction * steps[i]);
        // Swapping the outer points for a clockwise sweep keeps the same winding in both
        // directions.
        if (direction > 0)
            list.AddTriangle(centre, Vertex(previous, r, uv, tint), Vertex(next, r, uv, tint));
        else
            list.AddTriangle(centre, Vertex(next, r, uv, tint), Vertex(previous, r, uv, tint));
        previous = next;
    }
}
} // namespace

void Image::SetFillAmount(float amount)
{
    // A NaN fails both comparisons below and would be stored as it is, so it is caught first.
    if (std::isnan(amount)) amount = 0;
    _fillAmount = amount < 0 ? 0 : (amount > 1 ? 1 : amount);
}

// The sprite wins over the raw texture. A region 64 pixels wide at 50 pixels per unit asks for 128
// units; a solid colour asks for 0.
LayoutSizes Image::GetLayoutSizes(int axis) const
{
    LayoutSizes sizes;
    if (Sprite) sizes.Preferred = (axis == 0 ? Sprite->Region.width : Sprite->Region.height) * UnitsPerPixel(*Sprite);
    else if (Texture) sizes.Preferred = static_cast<float>(axis == 0 ? Texture->Width() : Texture->Height());
    return sizes;
}

// Shrinks one side to match the picture's aspect and shares the spare room out by the pivot. A 200
// by 100 sprite in a 300 by 100 rectangle becomes 200 wide and, with pivot.x 0.5, moves 50 along.
// A solid colour has no aspect and keeps the rectangle.
Rect Image::FitAspect(const Rect& rect, Vector2 pivot) const
{
    float w = 0, h = 0;
    if (Sprite) {
        w = Sprite->Region.width;
        h = Sprite->Region.height;
    } else if (Texture) {
        w = static_cast<float>(Texture->Width()) * UvRect.width;
        h = static_cast<float>(Texture->Height()) * UvRect.height;
    }
    if (!PreserveAspect || w <= 0 || h <= 0 || rect.width <= 0 || rect.height <= 0) return rect;
    const float aspect = w / h;
    Rect fitted = rect;
    if (rect.width / rect.height > aspect) {
        fitted.width = rect.height * aspect;
        fitted.x += (rect.width - fitted.width) * pivot.x;
    } else {
        fitted.height = rect.width / aspect;
        fitted.y += (rect.height - fitted.height) * pivot.y;
    }
    return fitted;
}

void Image::Populate(const UiDrawContext& context)
{
    const Engine::Color tint = DrawColor(context.Alpha);
    const Rect rect = context.Frame.ScreenRect();
    // Marks where this image's vertices begin, so the turn at the end leaves those already in the
    // list alone.
    const std::size_t firstVertex = context.List.Vertices().size();
    DrawCommand& command = context.Begin(DrawKind::Image, this, tint, rect);
    Rect uv = UvRect;
    if (Sprite && Sprite->Source && Sprite->Source->Width() > 0 && Sprite->Source->Height() > 0) {
        const float tw = static_cast<float>(Sprite->Source->Width()), th = static_cast<float>(Sprite->Source->Height());
        command.Texture = Sprite->Source;
        uv = {Sprite->Region.x / tw, Sprite->Region.y / th, Sprite->Region.width / tw, Sprite->Region.height / th};
    } else if (!Sprite && Texture) {
        command.Texture = Texture;
    } else {
        // Also reached by a sprite whose source is missing or has no size; the raw texture does
        // not step in for it.
        uv = {0, 0, 1, 1};
    }
    const auto* own = GetGameObject()->GetComponent<RectTransform>();
    const Vector2 pivot = own ? own->Pivot : Vector2(0.5f, 0.5f);
    switch (Type) {
    case ImageType::Sliced:
        if (Sprite && !Sprite->Border.IsZero()) {
            AddSliced(context.List, rect, uv, tint, context.Frame.Scale);
            break;
        }
        context.List.AddRect(rect, uv, tint);
        break;
    case ImageType::Filled: {
        command.FillAmount = _fillAmount;
        const Rect fitted = FitAspect(rect, pivot);
        command.Bounds = fitted;
        AddFilled(context.List, fitted, uv, tint);
        break;
    }
    case ImageType::Simple:
    case ImageType::Tiled: {
        const Rect fitted = FitAspect(rect, pivot);
        command.Bounds = fitted;
        context.List.AddRect(fitted, uv, tint);
        break;
    }
    }
    // Turned about its pivot by the rotation about the screen's normal (needles, dial arcs).
    const float degrees = Transform().Rotation().EulerAngles().z;
    // The pivot point taken from the full rectangle suits a fitted one too, since FitAspect keeps
    // the pivot at the same spot. DeltaAngle treats 360 like 0, so a full turn is skipped.
    if (std::fabs(Mathf::DeltaAngle(0, degrees)) > 0.0001f)
        context.List.RotateVertices(firstVertex, {rect.x + rect.width * pivot.x, rect.y + rect.height * pivot.y}, degrees);
}

// Cuts the rectangle and the UVs at the borders into a three by three grid. A border of 12 pixels
// at 50 pixels per unit and scale 1.5 becomes 12 * 2 * 1.5 = 36. Absolute scales keep borders
// positive in a mirrored frame.
void Image::AddSliced(DrawList& list, const Rect& rect, const Rect& uv, Engine::Color tint, Vector2 scale) const
{
    const SpriteBorder& b = Sprite->Border;
    const float unit = UnitsPerPixel(*Sprite);
    float left = b.left * unit * std::fabs(scale.x), right = b.right * unit * std::fabs(scale.x);
    float bottom = b.bottom * unit * std::fabs(scale.y), top = b.top * unit * std::fabs(scale.y);
    // Borders wider than the rectangle shrink together.
    if (left + right > rect.width && left + right > 0) {
        const float k = rect.width / (left + right);
        left *= k;
        right *= k;
    }
    if (bottom + top > rect.height && bottom + top > 0) {
        const float k = rect.height / (bottom + top);
        bottom *= k;
        top *= k;
    }
    const Rect& region = Sprite->Region;
    const float xs[4] = {rect.xMin(), rect.xMin() + left, rect.xMax() - right, rect.xMax()};
    const float ys[4] = {rect.yMin(), rect.yMin() + bottom, rect.yMax() - top, rect.yMax()};
    // UV cuts use the unshrunk borders, so a squeezed border still shows its whole art.
    const float us[4] = {uv.xMin(), uv.xMin() + uv.width * (b.left / region.width), uv.xMax() - uv.width * (b.right / region.width), uv.xMax()};
    const float vs[4] = {uv.yMin(), uv.yMin() + uv.height * (b.bottom / region.height), uv.yMax() - uv.height * (b.top / region.height), uv.yMax()};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) {
            if (x == 1 && y == 1 && !FillCenter) continue;
            // Drops cells with no area, such as the middle once borders have shrunk or a side
            // whose border is 0.
            if (xs[x + 1] <= xs[x] || ys[y + 1] <= ys[y]) continue;
            list.AddRect(Rect::MinMax(xs[x], ys[y], xs[x + 1], ys[y + 1]), Rect::MinMax(us[x], vs[y], us[x + 1], vs[y + 1]), tint);
        }
}

// Linear fills crop the rectangle and the UVs alike, uncovering the picture without squashing it;
// radial fills reduce to a centre, a start angle and a signed sweep for AddFan.
void Image::AddFilled(DrawList& list, const Rect& rect, const Rect& uv, Engine::Color tint) const
{
    const float amount = _fillAmount;
    if (amount <= 0) return;
    const float degrees = Mathf::Deg2Rad;
    switch (Method) {
    case FillMethod::Horizontal: {
        Rect part = rect, partUv = uv;
        part.width *= amount;
        partUv.width *= amount;
        // At amount 0.25 a 200 wide rectangle keeps its last 50 units and the last quarter of the
        // UVs.
        if (FillOrigin == static_cast<int>(OriginHorizontal::Right)) {
            part.x = rect.xMax() - part.width;
            partUv.x = uv.xMax() - partUv.width;
        }
        list.AddRect(part, partUv, tint);
        return;
    }
    case FillMethod::Vertical: {
        Rect part = rect, partUv = uv;
        part.height *= amount;
        partUv.height *= amount;
        if (FillOrigin == static_cast<int>(OriginVertical::Top)) {
            part.y = rect.yMax() - part.height;
            partUv.y = uv.yMax() - partUv.height;
        }
        list.AddRect(part, partUv, tint);
        return;
    }
    // The bisector points from the chosen corner into the rectangle, with 45 degrees on each side.
    // From the bottom left, a clockwise fill starts at 90 degrees, up the left edge, and at amount
    // 0.5 stops at 45.
    case FillMethod::Radial90: {
        const Vector2 corners[4] = {rect.Min(), {rect.xMin(), rect.yMax()}, rect.Max(), {rect.xMax(), rect.yMin()}};
        const float bisectors[4] = {45, -45, -135, 135};
        const int origin = std::clamp(FillOrigin, 0, 3);
        const float half = 45 * degrees;
        const float bisector = bisectors[origin] * degrees;
        const float sweep = 90 * degrees * amount;
        AddFan(list, rect, uv, tint, corners[origin], FillClockwise ? bisector + half : bisector - half, FillClockwise ? -sweep : sweep);
        return;
    }
    // The fan opens from the middle of an edge around its inward normal. From the bottom, a
    // clockwise fill starts at 180 degrees and at amount 0.25 reaches 135.
    case FillMethod::Radial180: {
        const Vector2 centres[4] = {{rect.Center().x, rect.yMin()}, {rect.xMin(), rect.Center().y}, {rect.Center().x, rect.yMax()}, {rect.xMax(), rect.Center().y}};
        const float normals[4] = {90, 0, -90, 180};
        const int origin = std::clamp(FillOrigin, 0, 3);
        const float normal = normals[origin] * degrees;
        const float sweep = 180 * degrees * amount;
        AddFan(list, rect, uv, tint, centres[origin], FillClockwise ? normal + 90 * degrees : normal - 90 * degrees, FillClockwise ? -sweep : sweep);
        return;
    }
    case FillMethod::Radial360: {
        const float starts[4] = {-90, 0, 90, 180};
        const float start = starts[std::clamp(FillOrigin, 0, 3)] * degrees;
        const float sweep = 360 * degrees * amount;
        AddFan(list, rect, uv, tint, rect.Center(), start, FillClockwise ? -sweep : sweep);
        return;
    }
    }
}

Component* Image::CloneTo(GameObject& clone) const
{
    auto* copy = clone.AddComponent<Image>();
    CopyGraphicTo(*copy);
    copy->Sprite = Sprite;
    copy->Texture = Texture;
    copy->UvRect = UvRect;
    copy->Type = Type;
    copy->Method = Method;
    copy->FillOrigin = FillOrigin;
    copy->FillClockwise = FillClockwise;
    copy->FillCenter = FillCenter;
    copy->PreserveAspect = PreserveAspect;
    copy->_fillAmount = _fillAmount;
    return copy;
}

} // namespace Engine
