#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"

namespace Engine {

// Sets the scale of the canvas on its object: a constant factor, or one that follows the
// screen's size against a reference resolution, matching its width (0), its height (1) or a
// blend of both on a logarithmic scale.
class CanvasScaler final : public Component {
public:
    enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };
    enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };

    ScaleMode UiScaleMode = ScaleMode::ConstantPixelSize;
    float ScaleFactor = 1;  // constant pixel size
    Vector2 ReferenceResolution{800, 600};
    ScreenMatchMode MatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float MatchWidthOrHeight = 0;
    float ReferencePixelsPerUnit = 100;

    // Screen pixels per canvas unit on a screen of this size.
    float ScaleFor(Vector2 screenSize) const;

protected:
    Component* CloneTo(GameObject& clone) const override;
};

} // namespace Engine
