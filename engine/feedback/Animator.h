#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/feedback/AnimationSet.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

namespace Engine {

// Plays an animation set's sprite-frame states on a sprite renderer or a UI image: each layer
// runs its own states, moved on by triggers, integer parameters and clip ends; the top layer
// weighted at least one half that shows a clip gives the sprite. It advances every frame on game
// or unscaled time times Speed, or by hand through Evaluate. Switching it off and on starts the
// set over. The calls made on it are recorded in Calls, so tests can check what code asked.
class Animator final : public Component {
public:
    enum class UpdateMode { Normal, UnscaledTime };

    float Speed = 1;
    UpdateMode Mode = UpdateMode::Normal;
    Ref<SpriteRenderer> Renderer; // none: the renderer on this object
    Ref<Image> TargetImage;       // none: the image on this object
    Event<std::string> OnClipEvent;
    std::vector<std::string> Calls;

    // None removes the set (the target keeps its last sprite).
    void SetAnimationSet(std::shared_ptr<const AnimationSet> set);
    const std::shared_ptr<const AnimationSet>& GetAnimationSet() const { return _set; }
    bool HasAnimationSet() const { return _set != nullptr; }

    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool IsTriggerSet(std::string_view name) const { return _triggers.contains(name); }
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;

    int LayerCount() const { return static_cast<int>(_layers.size()); }
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);

    // Every layer back to its default state, parameters to their defaults, triggers cleared.
    void Rebind();
    // Advances by deltaSeconds times Speed now; only while active and enabled.
    void Evaluate(float deltaSeconds);
    // Jumps a layer to a state, at a fraction of its clip.
    void Play(std::string_view state, int layer = 0, float normalizedTime = 0);

    // The layer's state now (empty without a set), its time in it and the frame shown.
    std::string_view CurrentState(int layer = 0) const;
    float StateTime(int layer = 0) const;
    int CurrentFrame(int layer = 0) const;

protected:
    void OnEnable() override;
    void OnUpdate() override;
    Component* CloneTo(GameObject& clone) const override;
    void RemapAfterClone(const CloneMap& map) override;

private:
    struct LayerRun {
        int State = -1;
        float Time = 0;
        long Frame = -1; // frames entered since the state began, for the clip events
        float Weight = 1;
    };

    void Restart();
    void Advance(float delta);
    bool ConditionsHold(const AnimationSet::Transition& transition, const LayerRun& run, const AnimationSet::Layer& layer) const;
    void Enter(LayerRun& run, const AnimationSet::Layer& layer, int state, float time);
    const AnimationClip* ClipOf(const AnimationSet::Layer& layer, const LayerRun& run) const;
    void FireEvents(LayerRun& run, const AnimationClip* clip, std::vector<std::string>& events);
    void ShowFrame();
    static int StateIndex(const AnimationSet::Layer& layer, std::string_view name);
    static int FrameIndex(const AnimationClip& clip, float time);

    std::shared_ptr<const AnimationSet> _set;
    std::vector<LayerRun> _layers;
    std::set<std::string, std::less<>> _triggers;
    std::map<std::string, int, std::less<>> _integers;
};

} // namespace Engine
