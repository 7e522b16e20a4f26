/*
 * Draws and hit-tests trees of UI elements. Enabled canvases register themselves per runtime, and
 * DrawOrder sorts those that draw themselves. AddToDrawList and Raycast share one traversal, Walk,
 * which carries frame, clip, alpha and raycast blocking down the tree, so what is hit follows what
 * is drawn. Scale, pixel area and layout come from the root canvas, also for nested ones.
 * AddToDrawList updates the layout before walking, while Raycast works with the layout as it
 * stands.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/ComponentCast.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneInstance.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/IRaycastFilter.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/UiDrawContext.h"
#include "engine/ui/UiScreen.h"

namespace Engine {

namespace {
struct CanvasRegistry {
    std::vector<Canvas*> canvases;
};
CanvasRegistry& Registry() { return Runtime::Current().Global<CanvasRegistry>(); }

// Passed by value down the tree, so a change made for one branch doesn't leak into its siblings.
struct WalkState {
    UiFrame frame;
    bool clipped = false;
    Rect clip;
    float alpha = 1;
    bool blocks = true;
};

// Visits the canvas's elements in draw order; nested canvases that draw themselves are left
// to their own walk. visit(object, state) runs before the object's children.
template <class Visit>
void Walk(const GameObject& object, WalkState state, bool isRoot, Visit& visit)
{
    if (!isRoot) {
        // The root of the walk is exempt, or an overriding canvas would skip itself. A nested
        // canvas that is disabled or doesn't override sorting is walked as an ordinary object.
        if (auto* canvas = object.GetComponent<Canvas>(); canvas && canvas->Enabled() && canvas->OverrideSorting) return;
    }
    if (auto* group = object.GetComponent<CanvasGroup>(); group && group->Enabled()) {
        // Nested groups multiply: 0.5 inside 0.5 gives 0.25. A group that ignores its parents
        // starts again from its own values.
        state.alpha = group->IgnoreParentGroups ? group->Alpha : state.alpha * group->Alpha;
        state.blocks = group->IgnoreParentGroups ? group->BlocksRaycasts : state.blocks && group->BlocksRaycasts;
    }
    visit(object, state);
    // Applied after the visit, so a mask clips the children but not the graphic on its own object.
    if (auto* mask = object.GetComponent<RectMask>(); mask && mask->Enabled()) {
        const Rect own = state.frame.ScreenRect();
        state.clip = state.clipped ? Rect::Intersect(state.clip, own) : own;
        state.clipped = true;
    }
    // Kept aside because state.frame is overwritten for each child, and every child's frame must
    // derive from the parent's.
    const UiFrame parentFrame = state.frame;
    for (const GameObject* child : object.Children()) {
        if (!child->ActiveSelf()) continue;
        state.frame = RectTransform::ChildFrame(parentFrame, *child);
        Walk(*child, state, false, visit);
    }
}

// A walk may begin in the middle of a hierarchy, so what the objects above would have passed down
// is gathered here. Clips of masks above are not included.
WalkState StartState(const Canvas& canvas)
{
    const GameObject& object = *canvas.GetGameObject();
    WalkState state;
    state.frame = RectTransform::FrameOf(object);
    if (!canvas.IsRootCanvas()) {
        // A nested layer keeps the groups above it.
        if (const GameObject* parent = object.Parent()) {
            state.alpha = CanvasGroup::AlphaAt(*parent);
            state.blocks = CanvasGroup::BlocksRaycastsAt(*parent);
        }
    }
    return state;
}
} // namespace

int Canvas::SortOrder() const
{
    if (DrawsItself()) return SortingOrder;
    const Canvas* root = RootCanvas();
    return root ? root->SortingOrder : SortingOrder;
}

bool Canvas::IsRootCanvas() const
{
    const GameObject* parent = GetGameObject()->Parent();
    return !parent || !parent->GetComponentInParent<Canvas>();
}

// The topmost canvas among the ancestors, enabled or not. Never null, as the search starts with
// this canvas.
Canvas* Canvas::RootCanvas() const
{
    Canvas* root = const_cast<Canvas*>(this);
    for (const GameObject* o = GetGameObject()->Parent(); o; o = o->Parent())
        if (auto* c = o->GetComponent<Canvas>()) root = c;
    return root;
}

float Canvas::ScaleFactor() const
{
    const Canvas* root = RootCanvas();
    auto* scaler = root->GetGameObject()->GetComponent<CanvasScaler>();
    if (!scaler || !scaler->Enabled()) return 1;
    return scaler->ScaleFor(root->PixelRect().Size());
}

Rect Canvas::PixelRect() const
{
    const Canvas* root = RootCanvas();
    // A camera rectangle without area counts as not set, and the whole screen is used.
    if (root->Mode == RenderMode::ScreenSpaceCamera && root->CameraRect.width > 0 && root->CameraRect.height > 0)
        return root->CameraRect;
    const Vector2 size = UiScreen::Size();
    return {0, 0, size.x, size.y};
}

// Puts the pivot at its place in pixels and describes the canvas around it in unscaled units. For
// 1920 by 1080 pixels at scale 2 with a centred pivot, the pivot is at (960, 540) and the local
// rectangle is 960 by 540, starting at (-480, -270).
UiFrame Canvas::RootFrame() const
{
    const Rect pixels = PixelRect();
    const float scale = ScaleFactor();
    const auto* rect = GetGameObject()->GetComponent<RectTransform>();
    const Vector2 pivot = rect ? rect->Pivot : Vector2(0.5f, 0.5f);
    const Vector2 size = pixels.Size() / (scale > 0 ? scale : 1);
    return {pixels.Min() + Vector2::Scale(pivot, pixels.Size()), {scale, scale},
            {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y}};
}

void Canvas::UpdateLayout()
{
    if (!IsRootCanvas()) {
        // Layout is rebuilt from the top, since a nested canvas gets its place from its parents.
        // The comparison with this rules out endless recursion.
        if (Canvas* root = RootCanvas(); root != this) return root->UpdateLayout();
    }
    LayoutRebuilder::Rebuild(*GetGameObject());
}

void Canvas::AddToDrawList(DrawList& list)
{
    if (!DrawsItself() || !IsActiveAndEnabled()) return;
    UpdateLayout();
    UiDrawContext context{list, &TextRenderer::Current(), {}, false, {}, 1};
    auto visit = [&](const GameObject& object, const WalkState& state) {
        // Only this object is passed over: the walk still reaches its children, where a group
        // ignoring its parents can be visible again.
        if (state.alpha <= 0) return;
        for (const auto& component : object.Components()) {
            auto* graphic = ComponentCast<Graphic>(component.get());
            if (!graphic || !graphic->Enabled()) continue;
            context.Frame = state.frame;
            context.Clipped = state.clipped;
            context.Clip = state.clip;
            context.Alpha = state.alpha;
            graphic->Populate(context);
        }
    };
    Walk(*GetGameObject(), StartState(*this), true, visit);
}

// Leaves result untouched when nothing is hit. Alpha isn't looked at, so a fully transparent
// graphic can still be hit.
bool Canvas::Raycast(Vector2 screen, RaycastResult& result) const
{
    if (!DrawsItself() || !IsActiveAndEnabled()) return false;
    bool hit = false;
    // Every enabled filter on the object must let the point through.
    auto filtered = [&](const GameObject& object) {
        for (const auto& component : object.Components()) {
            auto* filter = dynamic_cast<const IRaycastFilter*>(component.get());
            if (filter && component->Enabled() && !filter->IsRaycastLocationValid(screen, nullptr)) return true;
        }
        return false;
    };
    auto visit = [&](const GameObject& object, const WalkState& state) {
        if (!state.blocks) return;
        if (state.clipped && !state.clip.Contains(screen)) return;
        for (const auto& component : object.Components()) {
            auto* graphic = ComponentCast<Graphic>(component.get());
            if (!graphic || !graphic->Enabled() || !graphic->RaycastTarget) continue;
            if (!state.frame.ScreenRect().Contains(screen)) continue;
            if (filtered(object)) continue;
            // There is no early exit: the walk runs in draw order, so a later hit lies on top and
            // replaces the earlier one.
            result.Target = graphic;
            result.Object = const_cast<GameObject*>(&object);
            result.Canvas = this;
            hit = true;
        }
    };
    Walk(*GetGameObject(), StartState(*this), true, visit);
    return hit;
}

void Canvas::ForceUpdateCanvases()
{
    // Nested canvases are passed over because the rebuild of their root covers them.
    for (Canvas* canvas : Registry().canvases)
        if (canvas->IsRootCanvas()) canvas->UpdateLayout();
}

// Tells whether a comes before b in a depth-first walk. The deeper object climbs to the other's
// level, then both climb together until they share a parent, and their places among its children
// decide. An object is never before itself, as std::sort requires.
bool Canvas::HierarchyBefore(const GameObject& a, const GameObject& b)
{
    if (&a == &b) return false;
    auto depth = [](const GameObject* o) {
        int d = 0;
        for (; o->Parent(); o = o->Parent()) ++d;
        return d;
    };
    const GameObject* x = &a;
    const GameObject* y = &b;
    int dx = depth(x), dy = depth(y);
    // An ancestor comes before its descendants.
    while (dx > dy) { x = x->Parent(); --dx; if (x == y) return false; }
    while (dy > dx) { y = y->Parent(); --dy; if (y == x) return true; }
    // Both are at the same depth, so they reach a missing parent together at the latest, and the
    // loop ends.
    while (x->Parent() != y->Parent()) {
        x = x->Parent();
        y = y->Parent();
    }
    auto indexIn = [](const std::vector<GameObject*>& list, const GameObject* o) {
        return std::find(list.begin(), list.end(), o) - list.begin();
    };
    if (const GameObject* parent = x->Parent()) return indexIn(parent->Children(), x) < indexIn(parent->Children(), y);
    const SceneInstance* sx = x->Scene();
    const SceneInstance* sy = y->Scene();
    // Objects in different scenes follow their scene handles, with 0 for no scene. Two roots
    // without a scene fall back to their addresses, which is consistent within a run but has no
    // meaning beyond that.
    if (sx != sy) return (sx ? sx->Handle() : 0) < (sy ? sy->Handle() : 0);
    if (!sx) return x < y;
    return indexIn(sx->RootObjects(), x) < indexIn(sx->RootObjects(), y);
}

void Canvas::DrawOrder(std::vector<Canvas*>& out)
{
    out.clear();
    for (Canvas* canvas : Registry().canvases)
        if (canvas->DrawsItself() && canvas->IsActiveAndEnabled()) out.push_back(canvas);
    std::sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        // Lower orders come first; equal ones follow the hierarchy, so the result doesn't depend
        // on when each canvas was enabled.
        if (a->SortOrder() != b->SortOrder()) return a->SortOrder() < b->SortOrder();
        return HierarchyBefore(*a->GetGameObject(), *b->GetGameObject());
    });
}

void Canvas::OnEnable() { Registry().canvases.push_back(this); }

// The registry holds plain pointers, so a canvas has to leave it before it goes away.
void Canvas::OnDisable() { std::erase(Registry().canvases, this); }

Component* Canvas::CloneTo(GameObject& clone) const
{
    auto* copy = clone.AddComponent<Canvas>();
    copy->Mode = Mode;
    copy->SortingOrder = SortingOrder;
    copy->OverrideSorting = OverrideSorting;
    copy->CameraRect = CameraRect;
    return copy;
}

} // namespace Engine
