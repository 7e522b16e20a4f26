#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Curve.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"
#include "engine/feedback/Ease.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace Engine {

// Plays a sequence of tweens and raises OnCompleted once the whole sequence has played. Each
// step moves one or more targets from a start value to an end value over its duration, along
// its easing (or its curve, when that has keys): an object's position (a UI object's anchored
// position), local scale, rotation about z, a canvas group's alpha, a graphic's or sprite's
// colour, an image's fill amount. A step starts when the steps before it have ended, or with
// the step before it when it joins that one, after its own delay. Play restarts the sequence;
// Stop ends it where it is, without completion.
class TweenSequencePlayer final : public Component {
public:
    struct Step {
        float Duration = 0.2f;
        float Delay = 0;        // seconds before the step starts
        bool Join = false;      // starts with the step before it instead of after the sequence so far
        Engine::Ease Ease = Engine::Ease::Linear;
        Engine::Curve Curve;    // with keys: maps progress 0..1 to eased progress, instead of Ease

        Ref<CanvasGroup> Alpha; // optional
        float AlphaFrom = 0, AlphaTo = 1;
        Ref<GameObject> Scale;  // optional
        Vector3 ScaleFrom{1, 1, 1}, ScaleTo{1, 1, 1};
        Ref<GameObject> Position; // optional; a RectTransform's anchored position takes x and y
        Vector3 PositionFrom, PositionTo;
        Ref<GameObject> Rotation; // optional; degrees about z
        float RotationFrom = 0, RotationTo = 0;
        Ref<Graphic> Tint;        // optional
        Ref<SpriteRenderer> SpriteTint; // optional
        Engine::Color ColorFrom = Engine::Color::White(), ColorTo = Engine::Color::White();
        Ref<Image> Fill;          // optional
        float FillFrom = 0, FillTo = 1;
    };

    std::vector<Step> Steps;
    bool IgnoreTimeScale = true; // real time, so a paused game still animates its screens
    Event<> OnCompleted;

    void Play();
    void Stop();
    bool IsPlaying() const { return _running.IsRunning(); }
    // The whole sequence's length in seconds.
    float Duration() const;

protected:
    void OnDisable() override { _running.Reset(); }
    Component* CloneTo(GameObject& clone) const override;
    void RemapAfterClone(const CloneMap& map) override;

private:
    Routine Run();
    double Now() const;
    // Each step's start on the sequence's clock; answers the sequence's length.
    float Schedule(std::vector<float>* starts) const;
    static void Apply(const Step& step, float t);

    RoutineHandle _running;
    std::vector<float> _starts;
    std::vector<bool> _finished;
};

} // namespace Engine
