/*
 * Records the calls made on it and tracks one playing clip with its time, without advancing that
 * time itself.
 */
#include "engine/feedback/AnimationPlayer.h"

#include <cmath>

#include "engine/core/GameObject.h"

namespace Engine {

void AnimationPlayer::State::SetTime(float time)
{
    if (_clip.Loop && _clip.Length > 0 && std::isfinite(time)) {
        time = std::fmod(time, _clip.Length);
        // fmod keeps the sign of its input: with length 2, -0.5 stays -0.5 and becomes 1.5 here.
        if (time < 0) time += _clip.Length;
    }
    _time = time;
}

AnimationPlayer::State& AnimationPlayer::Play(const ClipTransition& transition)
{
    Calls.push_back("Play " + transition.Name);
    // Clips are compared by name only, so playing the same name again keeps the stored transition
    // and its time.
    if (!_playing || _state._clip.Name != transition.Name) {
        _state._clip = transition;
        _state._time = 0;
        _playing = true;
    }
    return _state;
}

void AnimationPlayer::SetApplyRootMotion(bool apply)
{
    if (apply != _applyRootMotion) Calls.push_back(apply ? "RootMotion on" : "RootMotion off");
    _applyRootMotion = apply;
}

void AnimationPlayer::FireEvent(const std::string& name)
{
    Calls.push_back("Event " + name);
    OnAnimationEvent.Raise(name);
}

Component* AnimationPlayer::CloneTo(GameObject& clone) const
{
    auto* copy = clone.AddComponent<AnimationPlayer>();
    copy->_applyRootMotion = _applyRootMotion;
    return copy;
}

} // namespace Engine
