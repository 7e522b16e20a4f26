#pragma once

#include <vector>

#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/render/ScreenDrawLayer.h"
#include "engine/ui/UiFrame.h"

namespace Engine {

class Graphic;
class GameObject;

// The topmost element under a screen point.
struct RaycastResult {
    Graphic* Target = nullptr;
    GameObject* Object = nullptr;
    const class Canvas* Canvas = nullptr;
};

// The root of a UI hierarchy: its elements draw in hierarchy order (later siblings on top)
// over the screen (overlay) or a camera's pixel rectangle (camera mode). A canvas inside
// another draws as part of it, unless it overrides sorting: then it is a layer of its own.
class Canvas final : public ScreenDrawLayer {
public:
    enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1 };

    RenderMode Mode = RenderMode::ScreenSpaceOverlay;
    int SortingOrder = 0;
    bool OverrideSorting = false;  // nested canvases only
    Rect CameraRect;               // camera mode: the camera's pixel rectangle; empty: the screen

    int SortOrder() const override;
    void AddToDrawList(DrawList& list) override;

    bool IsRootCanvas() const;
    // Root canvases and nested ones that override sorting draw themselves.
    bool DrawsItself() const { return OverrideSorting || IsRootCanvas(); }
    Canvas* RootCanvas() const;
    // Screen pixels per canvas unit (the scaler's, else 1).
    float ScaleFactor() const;
    // What it covers on screen; a minimised window keeps the last size.
    Rect PixelRect() const;
    // The frame of the root canvas's own rectangle.
    UiFrame RootFrame() const;

    // Brings the layout of this canvas's hierarchy up to date.
    void UpdateLayout();
    // The topmost raycast target under the point in this canvas's own elements, or false.
    bool Raycast(Vector2 screen, RaycastResult& result) const;

    static void ForceUpdateCanvases();
    // Every active canvas that draws itself, lowest sort order first, ties in hierarchy order.
    static void DrawOrder(std::vector<Canvas*>& out);
    // Whether a comes before b in the hierarchy (scene order, then depth-first).
    static bool HierarchyBefore(const GameObject& a, const GameObject& b);

protected:
    void OnEnable() override;
    void OnDisable() override;
    Component* CloneTo(GameObject& clone) const override;
};

} // namespace Engine
