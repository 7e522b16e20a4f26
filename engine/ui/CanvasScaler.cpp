/*
 * Works out how many screen pixels one canvas unit covers, from a constant factor or from the
 * screen's size against a reference.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"

namespace Engine {

float CanvasScaler::ScaleFor(Vector2 screen) const
{
    if (UiScaleMode == ScaleMode::ConstantPixelSize) return ScaleFactor > 0 ? ScaleFactor : 1;
    // Written as !(x > 0) so that NaN is turned away too, along with sizes the division and
    // logarithms can't take.
    if (!(ReferenceResolution.x > 0) || !(ReferenceResolution.y > 0) || !(screen.x > 0) || !(screen.y > 0)) return 1;
    const float byWidth = screen.x / ReferenceResolution.x;
    const float byHeight = screen.y / ReferenceResolution.y;
    switch (MatchMode) {
    case ScreenMatchMode::Expand: return std::min(byWidth, byHeight);
    case ScreenMatchMode::Shrink: return std::max(byWidth, byHeight);
    case ScreenMatchMode::MatchWidthOrHeight: break;
    }
    const float match = Mathf::Clamp01(MatchWidthOrHeight);
    // Blending logarithms makes doubling and halving cancel out: ratios 2 and 0.5 at match 0.5
    // give 1, where a plain average gives 1.25.
    return std::pow(2.0f, Mathf::Lerp(std::log2(byWidth), std::log2(byHeight), match));
}

Component* CanvasScaler::CloneTo(GameObject& clone) const
{
    auto* copy = clone.AddComponent<CanvasScaler>();
    copy->UiScaleMode = UiScaleMode;
    copy->ScaleFactor = ScaleFactor;
    copy->ReferenceResolution = ReferenceResolution;
    copy->MatchMode = MatchMode;
    copy->MatchWidthOrHeight = MatchWidthOrHeight;
    copy->ReferencePixelsPerUnit = ReferencePixelsPerUnit;
    return copy;
}

} // namespace Engine
