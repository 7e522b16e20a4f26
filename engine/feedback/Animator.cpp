/*
 * Plays an AnimationSet by running one state per layer and showing a single sprite frame. OnUpdate
 * and Evaluate scale their time by Speed and pass it to Advance, which moves the layer clocks,
 * collects the clip events passed, takes transitions, shows the frame and then raises the events.
 * Layers come from EffectiveLayers but clips are looked up through the set itself, so an override
 * set changes the pictures and not the state logic. _layers runs parallel to those layers and is
 * rebuilt by Restart.
 */
#include "engine/feedback/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/CloneMap.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace Engine {

void Animator::SetAnimationSet(std::shared_ptr<const AnimationSet> set)
{
    Calls.push_back("SetAnimationSet " + (set ? set->Name : std::string("none")));
    _set = std::move(set);
    // The old runs index the previous set's layers and states, so they must be rebuilt before they
    // are used with the new set.
    Restart();
}

void Animator::SetTrigger(std::string_view name)
{
    Calls.push_back("SetTrigger " + std::string(name));
    // The trigger stays set until a transition consumes it, ResetTrigger removes it or the
    // animator restarts.
    _triggers.emplace(name);
}

void Animator::ResetTrigger(std::string_view name)
{
    Calls.push_back("ResetTrigger " + std::string(name));
    if (auto it = _triggers.find(name); it != _triggers.end()) _triggers.erase(it);
}

void Animator::SetInteger(std::string_view name, int value)
{
    Calls.push_back(Format("SetInteger {0} {1}", name, value));
    if (auto it = _integers.find(name); it != _integers.end()) it->second = value;
    else _integers.emplace(name, value);
}

int Animator::GetInteger(std::string_view name) const
{
    auto it = _integers.find(name);
    // An unknown parameter reads as 0, so a condition that it equals 0 holds.
    return it == _integers.end() ? 0 : it->second;
}

float Animator::GetLayerWeight(int layer) const
{
    return layer >= 0 && layer < LayerCount() ? _layers[static_cast<size_t>(layer)].Weight : 0;
}

void Animator::SetLayerWeight(int layer, float weight)
{
    Calls.push_back(Format("SetLayerWeight {0} {1}", layer, weight));
    if (layer >= 0 && layer < LayerCount()) _layers[static_cast<size_t>(layer)].Weight = weight;
}

void Animator::Rebind()
{
    Calls.push_back("Rebind");
    Restart();
}

void Animator::Evaluate(float deltaSeconds)
{
    Calls.push_back(Format("Evaluate {0}", deltaSeconds));
    // Applies Speed as OnUpdate does, but takes the given time whatever Mode says.
    if (IsActiveAndEnabled()) Advance(deltaSeconds * Speed);
}

void Animator::Play(std::string_view state, int layer, float normalizedTime)
{
    Calls.push_back(Format("Play {0} {1}", state, layer));
    if (!_set || layer < 0 || layer >= LayerCount()) return;
    const AnimationSet::Layer& definition = _set->EffectiveLayers()[static_cast<size_t>(layer)];
    const int index = StateIndex(definition, state);
    if (index < 0) return;
    LayerRun& run = _layers[static_cast<size_t>(layer)];
    // ClipOf reads the run's state, so this must come before the clip's length is used. A
    // normalizedTime of 0.5 in a 2 second clip starts at 1 second.
    run.State = index;
    const AnimationClip* clip = ClipOf(definition, run);
    Enter(run, definition, index, clip ? normalizedTime * clip->Length() : 0);
}

std::string_view Animator::CurrentState(int layer) const
{
    if (!_set || layer < 0 || layer >= LayerCount()) return {};
    const LayerRun& run = _layers[static_cast<size_t>(layer)];
    if (run.State < 0) return {};
    // The view points into the set's own string and is valid only while that set lives.
    return _set->EffectiveLayers()[static_cast<size_t>(layer)].States[static_cast<size_t>(run.State)].Name;
}

float Animator::StateTime(int layer) const
{
    return layer >= 0 && layer < LayerCount() ? _layers[static_cast<size_t>(layer)].Time : 0;
}

int Animator::CurrentFrame(int layer) const
{
    if (!_set || layer < 0 || layer >= LayerCount()) return -1;
    const LayerRun& run = _layers[static_cast<size_t>(layer)];
    const AnimationClip* clip = ClipOf(_set->EffectiveLayers()[static_cast<size_t>(layer)], run);
    return clip && !clip->Frames.empty() ? FrameIndex(*clip, run.Time) : -1;
}

void Animator::OnEnable() { Restart(); }

void Animator::OnUpdate()
{
    if (!_set) return;
    const double delta = Mode == UpdateMode::UnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    Advance(static_cast<float>(delta) * Speed);
}

void Animator::Restart()
{
    _triggers.clear();
    if (!_set) {
        _layers.clear();
        _integers.clear();
        return;
    }
    _integers = _set->EffectiveIntegers();
    const auto& layers = _set->EffectiveLayers();
    _layers.assign(layers.size(), {});
    for (size_t i = 0; i < layers.size(); ++i) {
        const AnimationSet::Layer& layer = layers[i];
        _layers[i].Weight = layer.DefaultWeight;
        // -1 means no state, because the layer has none or the default name isn't found; Advance
        // and ShowFrame then pass the layer over.
        const int state = layer.DefaultState.empty() ? (layer.States.empty() ? -1 : 0) : StateIndex(layer, layer.DefaultState);
        _layers[i].State = state;
    }
}

void Animator::Advance(float delta)
{
    if (!_set) return;
    // Clip events are raised after the whole step: a listener may change the set.
    std::vector<std::string> events;
    const std::shared_ptr<const AnimationSet> set = _set;
    const auto& layers = set->EffectiveLayers();
    for (size_t i = 0; i < layers.size() && i < _layers.size(); ++i) {
        const AnimationSet::Layer& layer = layers[i];
        LayerRun& run = _layers[i];
        if (run.State < 0) continue;
        run.Time += delta * layer.States[static_cast<size_t>(run.State)].Speed;
        // The current state's events are collected before a transition can reset its time and
        // frame.
        FireEvents(run, ClipOf(layer, run), events);
        for (const AnimationSet::Transition& transition : layer.Transitions) {
            if (!ConditionsHold(transition, run, layer)) continue;
            const int target = StateIndex(layer, transition.To);
            // An unknown target is skipped before any trigger is consumed, so a later transition
            // can still use them.
            if (target < 0) continue;
            for (const AnimationSet::Condition& condition : transition.Conditions)
                if (condition.Type == AnimationSet::Condition::Kind::Trigger)
                    if (auto it = _triggers.find(condition.Parameter); it != _triggers.end()) _triggers.erase(it);
            Enter(run, layer, target, 0);
            // Collects the events on frame 0 of the new state, which starts at time 0 without the
            // rest of this step.
            FireEvents(run, ClipOf(layer, run), events);
            // One transition per layer and step, so the order in the list is the priority.
            break;
        }
    }
    ShowFrame();
    for (std::string& name : events) OnClipEvent.Raise(std::move(name));
}

bool Animator::ConditionsHold(const AnimationSet::Transition& transition, const LayerRun& run, const AnimationSet::Layer& layer) const
{
    const std::string& current = layer.States[static_cast<size_t>(run.State)].Name;
    // With an empty From, being in the target already refuses the transition; otherwise conditions
    // that keep holding would restart that state on every step. A named From may lead back to
    // itself.
    if (transition.From.empty() ? current == transition.To : current != transition.From) return false;
    // run.Time isn't wrapped for looping clips, so this keeps holding after the first pass: 6
    // frames at 12 per second wait 0.5 seconds. A state without a clip doesn't wait.
    if (transition.AtClipEnd)
        if (const AnimationClip* clip = ClipOf(layer, run); clip && run.Time < clip->Length()) return false;
    for (const AnimationSet::Condition& condition : transition.Conditions) {
        const int value = GetInteger(condition.Parameter);
        switch (condition.Type) {
        case AnimationSet::Condition::Kind::Trigger:
            if (!_triggers.contains(condition.Parameter)) return false;
            break;
        case AnimationSet::Condition::Kind::Equals: if (value != condition.Value) return false; break;
        case AnimationSet::Condition::Kind::NotEquals: if (value == condition.Value) return false; break;
        case AnimationSet::Condition::Kind::Greater: if (value <= condition.Value) return false; break;
        case AnimationSet::Condition::Kind::Less: if (value >= condition.Value) return false; break;
        }
    }
    return true;
}

void Animator::Enter(LayerRun& run, const AnimationSet::Layer&, int state, float time)
{
    run.State = state;
    run.Time = time;
    run.Frame = -1;
}

const AnimationClip* Animator::ClipOf(const AnimationSet::Layer& layer, const LayerRun& run) const
{
    if (run.State < 0) return nullptr;
    const std::string& clip = layer.States[static_cast<size_t>(run.State)].Clip;
    return clip.empty() ? nullptr : _set->FindClip(clip);
}

void Animator::FireEvents(LayerRun& run, const AnimationClip* clip, std::vector<std::string>& events)
{
    if (!clip || clip->Frames.empty() || clip->FramesPerSecond <= 0) return;
    const long count = static_cast<long>(clip->Frames.size());
    // Frame numbers run on across loops. With 4 looping frames, run.Frame 2 and reached 9, the
    // loop below covers 6 to 9, which are clip frames 2, 3, 0 and 1.
    const long reached = static_cast<long>(std::floor(run.Time * clip->FramesPerSecond));
    // A long step passes each frame at most once.
    for (long frame = std::max(run.Frame + 1, reached - count + 1); frame <= reached; ++frame) {
        if (!clip->Loop && frame >= count) break;
        const long index = clip->Loop ? frame % count : frame;
        for (const AnimationClip::NamedEvent& event : clip->Events)
            if (event.Frame == index) events.push_back(event.Name);
    }
    // Doesn't move back within a state, so stepping time backwards and forwards again doesn't
    // repeat events.
    run.Frame = std::max(run.Frame, reached);
}

void Animator::ShowFrame()
{
    const auto& layers = _set->EffectiveLayers();
    // Layers aren't blended: the last one with a weight of at least 0.5 and a clip with frames
    // supplies the picture alone.
    for (size_t i = _layers.size(); i-- > 0;) {
        if (_layers[i].Weight < 0.5f) continue;
        const AnimationClip* clip = ClipOf(layers[i], _layers[i]);
        if (!clip || clip->Frames.empty()) continue;
        const std::shared_ptr<Sprite>& sprite = clip->Frames[static_cast<size_t>(FrameIndex(*clip, _layers[i].Time))];
        SpriteRenderer* renderer = Renderer.Get();
        Image* image = TargetImage.Get();
        // Components on the same object are used only when neither target is set; if both kinds
        // are found, both get the sprite.
        if (!renderer && !image) {
            renderer = GetGameObject()->GetComponent<SpriteRenderer>();
            image = GetGameObject()->GetComponent<Image>();
        }
        if (renderer) renderer->Sprite = sprite;
        if (image) image->Sprite = sprite;
        return;
    }
}

int Animator::StateIndex(const AnimationSet::Layer& layer, std::string_view name)
{
    for (size_t i = 0; i < layer.States.size(); ++i)
        if (layer.States[i].Name == name) return static_cast<int>(i);
    return -1;
}

int Animator::FrameIndex(const AnimationClip& clip, float time)
{
    const long count = static_cast<long>(clip.Frames.size());
    const long frame = static_cast<long>(std::floor(time * clip.FramesPerSecond));
    // Adding count handles negative times: frame -1 of 4 gives 3. Callers check that the clip has
    // frames, since a count of 0 can't divide.
    if (clip.Loop) return static_cast<int>(((frame % count) + count) % count);
    return static_cast<int>(std::clamp(frame, 0L, count - 1));
}

Component* Animator::CloneTo(GameObject& clone) const
{
    auto* copy = clone.AddComponent<Animator>();
    copy->Speed = Speed;
    copy->Mode = Mode;
    copy->Renderer = Renderer;
    copy->TargetImage = TargetImage;
    copy->_set = _set;
    // Needs _set in place. The copy starts in the default states with default weights and
    // integers, not the source's current ones.
    copy->Restart();
    return copy;
}

void Animator::RemapAfterClone(const CloneMap& map)
{
    // CloneTo copied these references unchanged, so they go through the map here.
    Renderer = map.Map(Renderer);
    TargetImage = map.Map(TargetImage);
}

} // namespace Engine
