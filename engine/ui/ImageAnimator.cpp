/*
 * Picks the frame of the current clip from the elapsed time and puts it on the target image. Each
 * update passes the chosen delta time to Evaluate, which starts a triggered clip, advances the
 * time, falls back to the default clip when a one-shot ends, and shows the frame.
 */
#include "engine/ui/ImageAnimator.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace Engine {

void ImageAnimator::Rebind()
{
    _clip = _set ? _set->DefaultClip : std::string();
    _time = 0;
}

const SpriteAnimationClip* ImageAnimator::Clip() const
{
    if (!_set) return nullptr;
    auto it = _set->Clips.find(_clip);
    return it == _set->Clips.end() ? nullptr : &it->second;
}

void ImageAnimator::Enter(const std::string& clip)
{
    _clip = clip;
    _time = 0;
}

Image* ImageAnimator::TargetImage() const
{
    if (Image* image = Target.Get()) return image;
    return GetGameObject()->GetComponent<Image>();
}

void ImageAnimator::Evaluate(double deltaTime)
{
    if (!IsActiveAndEnabled() || !_set) return;
    if (_clip.empty()) Rebind();
    // A trigger naming a clip starts it; the set consumes it as a state machine would.
    for (auto it = _triggers.begin(); it != _triggers.end(); ++it) {
        // At most one trigger is used per evaluation, the first in name order; names the set lacks
        // stay set.
        if (!_set->Clips.contains(*it)) continue;
        Enter(*it);
        _triggers.erase(it);
        break;
    }
    const SpriteAnimationClip* clip = Clip();
    if (!clip || clip->Frames.empty()) return;
    _time += deltaTime * Speed;
    const double length = clip->Frames.size() / std::max(clip->FramesPerSecond, 0.001f);
    // A finished one-shot restarts the default clip at time 0, dropping any overshoot.
    if (_time >= length && !clip->Loop && _clip != _set->DefaultClip) {
        Enter(_set->DefaultClip);
        clip = Clip();
        if (!clip || clip->Frames.empty()) return;
    }
    // The default clip wraps even with Loop off. Eight frames at 12 a second last 0.667 s, so at
    // 0.9 s the time wraps to 0.233 and frame 2 shows.
    const double t = clip->Loop || _clip == _set->DefaultClip ? std::fmod(_time, length) : std::min(_time, length);
    auto frame = static_cast<size_t>(t * clip->FramesPerSecond);
    if (frame >= clip->Frames.size()) frame = clip->Frames.size() - 1;
    // Time has moved on by now, so a raised weight rejoins mid-clip.
    if (_weight < 0.5f) return;
    if (Image* image = TargetImage()) image->Sprite = clip->Frames[frame];
}

void ImageAnimator::OnUpdate()
{
    Evaluate(Mode == UpdateMode::UnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}

Component* ImageAnimator::CloneTo(GameObject& clone) const
{
    auto* copy = clone.AddComponent<ImageAnimator>();
    copy->Target = Target;
    copy->Speed = Speed;
    copy->Mode = Mode;
    copy->_set = _set;
    copy->_weight = _weight;
    return copy;
}

void ImageAnimator::RemapAfterClone(const CloneMap& map) { Target = map.Map(Target); }

} // namespace Engine
