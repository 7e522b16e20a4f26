#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/render/Camera.h"

namespace DragRacing {

// Sizes the orthographic race camera so a reference area fits any screen, again whenever the
// screen's size changes.
class AdaptiveOrthographicCamera final : public Engine::Component {
public:
    enum class FitMode { MatchHeight = 0, MatchWidth = 1, ContainReferenceArea = 2, CoverReferenceArea = 3, AdaptiveMatch = 4 };

    float ReferenceAspect() const;
    float CurrentAspect() const;
    // The half height for the current screen.
    float ComputeSize() const;

    // Set by the scene builder.
    Engine::Vector2 referenceResolution{2436, 1125};
    float referenceOrthographicSize = 6;
    FitMode fitMode = FitMode::ContainReferenceArea;
    float narrowAspect = 1.45f;
    float wideAspect = 2.2f;
    bool useLimits = true;
    float minOrthographicSize = 4.5f;
    float maxOrthographicSize = 10;

protected:
    void OnWake() override;
    void OnUpdate() override;

private:
    void Apply();

    Engine::Ref<Engine::Camera> targetCamera;
    int lastScreenWidth = 0;
    int lastScreenHeight = 0;
};

} // namespace DragRacing
