/*
 * Serves sounds by identifier or by position in a list. OnWake fills the identifier map, index
 * plays read the list directly, and both share one cache of load handles.
 */
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/assets/AssetHandle.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "framework/Architecture/ServiceLocatorScope.h"
#include "framework/Audio/SoundList.h"

namespace Engine {
class AudioSource;
}

namespace Korrin::Audio {

// Plays a random variant of a named sound as a one-shot; loaded clips stay cached until the
// player goes.
class SoundPlayer : public Engine::Component {
public:
    using ClipHandle = Engine::AssetHandle<Engine::AudioClip>;

    // Does nothing for an identifier that isn't in the map or whose sound has no variants.
    virtual void Play(const std::shared_ptr<SoundIdentifier>& identifier);
    // An index outside the list is ignored.
    virtual void Play(int index);
    virtual void PlayDelayed(int index);
    // The delay is in seconds, and the index is checked after it has passed.
    virtual void PlayDelayed(int index, float delay);

    // Loads still under way count too, since their entry is made before they finish.
    size_t CachedClipCount() const { return _clipCache.size(); }
    // Null when the key isn't cached; the pointer is valid only while its entry stays in the
    // cache.
    const ClipHandle* CachedHandle(const std::string& clipKey) const;

    // Set by the scene builder.
    Architecture::ServiceLocatorScope ServiceLocatorScope = Architecture::ServiceLocatorScope::Scene;
    std::string ServiceLocatorId;
    Engine::Ref<Engine::AudioSource> _audioSource;
    float _defaultDelay = 0;
    std::shared_ptr<SoundList> _soundList;

protected:
    void OnWake() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void Play(const SoundData& sound);
    static Engine::Routine PlayOneShot(Engine::Ref<SoundPlayer> self, AudioClipSettings variant);
    static Engine::Routine PlayAfter(Engine::Ref<SoundPlayer> self, int index, float delay);

    std::map<std::shared_ptr<SoundIdentifier>, SoundData> _cachedSounds;
    // Owns one handle per clip key, shared by the plays of that clip.
    std::map<std::string, ClipHandle> _clipCache;
};

} // namespace Korrin::Audio
