#pragma once

#include <memory>
#include <optional>

#include "engine/assets/AssetHandle.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Curve.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Component.h"

namespace Engine {
class AudioSource;
}

namespace Korrin::Audio {

// Plays the music and crossfades between tracks in real time, owning the load handle of the
// clip it plays. It lives on a persistent object, so the music carries on across scenes.
class MusicPlayer final : public Engine::Component {
public:
    using ClipHandle = Engine::AssetHandle<Engine::AudioClip>;

    // A clip the player does not own.
    void Play(std::shared_ptr<Engine::AudioClip> clip);
    // A clip loaded by handle, which the player now owns (an invalid handle counts as none).
    void Play(std::shared_ptr<Engine::AudioClip> clip, ClipHandle handle);
    void Stop();

    bool Crossfading() const { return _crossfading; }
    const std::optional<ClipHandle>& CurrentHandle() const { return _currentHandle; }
    const std::optional<ClipHandle>& PendingHandle() const { return _pendingHandle; }

    // Set by the scene builder.
    Engine::Ref<Engine::AudioSource> _audioSource;
    float _blendDuration = 1;                    // seconds for a whole crossfade
    std::optional<Engine::Curve> _blendVolumeCurve; // over 0..1; none: a constant 1

protected:
    void OnDestroy() override;

private:
    void Request(std::shared_ptr<Engine::AudioClip> clip, std::optional<ClipHandle> handle);
    static Engine::Routine Crossfade(Engine::Ref<MusicPlayer> self, std::shared_ptr<Engine::AudioClip> clip);
    void StopCrossfade();
    void ReleasePendingIfUnused();
    void ActivatePendingAndReleasePrevious();
    static void ReleaseHandle(std::optional<ClipHandle>& handle);

    std::optional<ClipHandle> _currentHandle;
    std::optional<ClipHandle> _pendingHandle;
    bool _pendingActivated = false;
    Engine::RoutineHandle _crossfade;
    bool _crossfading = false;
};

} // namespace Korrin::Audio
