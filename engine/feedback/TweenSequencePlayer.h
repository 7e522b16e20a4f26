#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"
#include "engine/ui/CanvasGroup.h"

namespace Engine {

// Plays a short sequence of tweens one after another (a canvas group's alpha, an object's
// local scale) and raises OnCompleted once the whole sequence has played. Play restarts it;
// Stop ends it without completion.
class TweenSequencePlayer final : public Component {
public:
    struct Step {
        float Duration = 0.2f;
        Ref<CanvasGroup> Alpha; // optional
        float AlphaFrom = 0, AlphaTo = 1;
        Ref<GameObject> Scale;  // optional
        Vector3 ScaleFrom{1, 1, 1}, ScaleTo{1, 1, 1};
    };

    std::vector<Step> Steps;
    bool IgnoreTimeScale = true;
    Event<> OnCompleted;

    void Play();
    void Stop();
    bool IsPlaying() const { return _running.IsRunning(); }

protected:
    void OnDisable() override { _running.Reset(); }
    Component* CloneTo(GameObject& clone) const override;
    void RemapAfterClone(const CloneMap& map) override;

private:
    Routine Run();
    void Apply(const Step& step, float t) const;

    RoutineHandle _running;
};

} // namespace Engine
