#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasScaler.h"

namespace DragRacing {

// Matches the canvas to the screen's width on narrow screens and to its height on wide ones,
// blending in between; re-applied whenever the screen size changes.
class AdaptiveCanvasScaler : public Engine::Component {
public:
    void Apply();
    // The match for a screen of this size.
    float MatchFor(int width, int height) const;

    // Set by the scene builder.
    float narrowAspect = 1.6f;
    float wideAspect = 2.0f;
    float narrowMatch = 0;
    float wideMatch = 1;

protected:
    void OnWake() override;
    void OnUpdate() override;

private:
    Engine::Ref<Engine::CanvasScaler> canvasScaler;
    int lastWidth = 0;
    int lastHeight = 0;
};

} // namespace DragRacing
