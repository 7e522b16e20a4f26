/*
 * Changes tracks through one crossfade routine and keeps the load handles in step with it. Request
 * parks the new handle as pending and starts the routine, which swaps the clips past the halfway
 * point and only then makes the pending handle current and releases the previous one. Stop,
 * destruction or a request that replaces a running fade first stops the routine, then releases a
 * handle that never became current.
 */
#include "framework/Audio/MusicPlayer.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"

namespace Korrin::Audio {

void MusicPlayer::Play(std::shared_ptr<Engine::AudioClip> clip) { Request(std::move(clip), std::nullopt); }

void MusicPlayer::Play(std::shared_ptr<Engine::AudioClip> clip, ClipHandle handle)
{
    Request(std::move(clip), handle.Valid() ? std::optional<ClipHandle>(std::move(handle)) : std::nullopt);
}

void MusicPlayer::Request(std::shared_ptr<Engine::AudioClip> clip, std::optional<ClipHandle> handle)
{
    Engine::AudioSource* source = _audioSource.Get();
    // A null clip asks for silence: its handle is released, but the fade still runs and ends with
    // no clip on the source.
    if (!clip || !source) {
        ReleaseHandle(handle);
        if (!source) return;
    }
    if (source->Clip() == clip) {
        // Already playing it: the clip is already owned.
        ReleaseHandle(handle);
        return;
    }
    // The routine is stopped before its pending handle is released, or it could still switch to a
    // clip whose handle is gone.
    if (_crossfading) {
        StopCrossfade();
        ReleasePendingIfUnused();
    }
    _pendingHandle = std::move(handle);
    _pendingActivated = false;
    _crossfading = true;
    _crossfade = StartRoutine(Crossfade(Engine::Ref<MusicPlayer>(this), std::move(clip)));
}

Engine::Routine MusicPlayer::Crossfade(Engine::Ref<MusicPlayer> self, std::shared_ptr<Engine::AudioClip> clip)
{
    Engine::AudioSource* source = self->_audioSource.Get();
    if (!source) co_return;
    const double startTime = Engine::Time::RealTime();
    const float startVolume = source->Volume();
    // With no clip on the source the blend starts at its midpoint: for a duration of 2 seconds,
    // progress starts at 0.5 and reaches 1 after 1 second.
    const double headStart = source->Clip() ? 0.0 : 0.5; // nothing to fade out
    const double duration = std::max<double>(self->_blendDuration, 0.0001);
    bool switched = false;
    for (;;) {
        // The player or its source may have been destroyed during the wait, so both are checked
        // again on each step.
        if (!self || !(source = self->_audioSource.Get())) co_return;
        const double progress = headStart + (Engine::Time::RealTime() - startTime) / duration;
        // The curve is read inside its range, whatever the last step's overshoot.
        float volume = self->_blendVolumeCurve ? self->_blendVolumeCurve->Evaluate(static_cast<float>(std::clamp(progress, 0.0, 1.0))) : 1.0f;
        // Only the fade-out half is scaled: from a starting volume of 0.4, a curve value of 0.5
        // gives 0.2.
        if (progress < 0.5) volume *= startVolume;
        source->SetVolume(volume);
        // The new clip is set before the previous handle is released, so the source has let go of
        // the old clip by then.
        if (!switched && progress > 0.5) {
            source->SetClip(clip);
            self->ActivatePendingAndReleasePrevious();
            if (!source->IsPlaying()) source->Play();
            switched = true;
        }
        co_await Engine::NextFrame{};
        if (!self) co_return;
        if (progress > 1.0) break;
    }
    if (!switched) self->ReleasePendingIfUnused();
    self->_crossfading = false;
}

void MusicPlayer::StopCrossfade()
{
    StopRoutine(_crossfade);
    _crossfading = false;
}

void MusicPlayer::Stop()
{
    StopCrossfade();
    if (auto* source = _audioSource.Get()) {
        // The source drops its clip before the handles that keep it loaded are released.
        source->Stop();
        source->SetClip(nullptr);
    }
    ReleasePendingIfUnused();
    ReleaseHandle(_currentHandle);
}

void MusicPlayer::OnDestroy()
{
    StopCrossfade();
    ReleasePendingIfUnused();
    ReleaseHandle(_currentHandle);
}

void MusicPlayer::ReleasePendingIfUnused()
{
    if (_pendingActivated) return;
    ReleaseHandle(_pendingHandle);
}

void MusicPlayer::ActivatePendingAndReleasePrevious()
{
    ReleaseHandle(_currentHandle);
    if (_pendingHandle && _pendingHandle->Valid()) {
        _currentHandle = std::move(_pendingHandle);
        _pendingHandle.reset();
        _pendingActivated = true;
    } else {
        _pendingHandle.reset();
        _currentHandle.reset();
    }
}

void MusicPlayer::ReleaseHandle(std::optional<ClipHandle>& handle)
{
    // Cleared first, so nothing is released twice.
    std::optional<ClipHandle> taken = std::move(handle);
    handle.reset();
    if (taken && taken->Valid()) taken->Release();
}

} // namespace Korrin::Audio
