#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/ScopedSubscription.h"
#include "engine/feedback/FadeEvent.h"
#include "engine/ui/CanvasGroup.h"

namespace Engine {

// A full-screen overlay that answers fade broadcasts on its channel: it animates its canvas
// group to opaque (fade in) or transparent (fade out) over the asked duration and curve, and
// blocks pointers while it is not fully transparent.
class ScreenFadeOverlay final : public Component {
public:
    int Channel = 0;
    Ref<CanvasGroup> Target; // none: the group on the same object

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Play(const FadeEvent& fade);
    Routine Animate(FadeEvent fade);
    CanvasGroup* Group() const;

    ScopedSubscription _subscription;
    RoutineHandle _running;
};

} // namespace Engine
