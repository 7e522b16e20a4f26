/*
 * Turns a request by identifier or list index into a one-shot on the audio source. Both ways
 * choose a variant and start a routine that loads its clip, or joins the load cached under the
 * same key, and plays it when ready. Successful loads stay cached until OnDestroy releases them,
 * while a failed one is dropped.
 */
#include "framework/Audio/SoundPlayer.h"

#include <random>

#include "engine/assets/Assets.h"
#include "engine/audio/AudioSource.h"
#include "framework/Audio/AudioMixerSource.h"

namespace Korrin::Audio {

namespace {
// Unseeded on purpose, and apart from the shared stream a race's computer driver draws from.
size_t RandomIndex(size_t count)
{
    // The count must be above zero, as 0 - 1 wraps to the largest size_t; the public Play methods
    // turn away sounds without variants first.
    static thread_local std::mt19937 generator{std::random_device{}()};
    return std::uniform_int_distribution<size_t>(0, count - 1)(generator);
}
} // namespace

void SoundPlayer::OnWake()
{
    // Sounds without an identifier are left out below and can be played only by index.
    if (!_soundList) return;
    // The first sound of an identifier wins.
    for (const auto& sound : _soundList->Sounds)
        if (sound.Identifier()) _cachedSounds.emplace(sound.Identifier(), sound);
}

void SoundPlayer::OnStart() { AudioMixerSource::Route(_audioSource.Get()); }

void SoundPlayer::OnDestroy()
{
    for (auto& [key, handle] : _clipCache)
        if (handle.Valid()) handle.Release();
    _clipCache.clear();
}

const SoundPlayer::ClipHandle* SoundPlayer::CachedHandle(const std::string& clipKey) const
{
    auto found = _clipCache.find(clipKey);
    return found == _clipCache.end() ? nullptr : &found->second;
}

void SoundPlayer::Play(const std::shared_ptr<SoundIdentifier>& identifier)
{
    auto found = _cachedSounds.find(identifier);
    if (found == _cachedSounds.end() || found->second.AudioClipsSettings.empty()) return;
    Play(found->second);
}

void SoundPlayer::Play(int index)
{
    if (!_soundList || index < 0 || static_cast<size_t>(index) >= _soundList->Sounds.size()) return;
    const SoundData& sound = _soundList->Sounds[static_cast<size_t>(index)];
    if (sound.AudioClipsSettings.empty()) return;
    Play(sound);
}

void SoundPlayer::PlayDelayed(int index) { PlayDelayed(index, _defaultDelay); }

void SoundPlayer::PlayDelayed(int index, float delay) { StartRoutine(PlayAfter(Engine::Ref<SoundPlayer>(this), index, delay)); }

Engine::Routine SoundPlayer::PlayAfter(Engine::Ref<SoundPlayer> self, int index, float delay)
{
    // The player may be destroyed during the delay, and the index is checked only afterwards, by
    // Play.
    co_await Engine::WaitForSeconds{delay};
    if (self) self->Play(index);
}

void SoundPlayer::Play(const SoundData& sound)
{
    const auto& variants = sound.AudioClipsSettings;
    const AudioClipSettings& variant = variants.size() == 1 ? variants.front() : variants[RandomIndex(variants.size())];
    if (!variant.Clip.RuntimeKey) return;
    StartRoutine(PlayOneShot(Engine::Ref<SoundPlayer>(this), variant));
}

// Takes the variant by value, because a reference into the sound could dangle while the routine
// waits.
Engine::Routine SoundPlayer::PlayOneShot(Engine::Ref<SoundPlayer> self, AudioClipSettings variant)
{
    if (!self->_audioSource || !variant.Clip.RuntimeKey) co_return;
    const std::string key = *variant.Clip.RuntimeKey;
    // A new key gets an empty handle here, so one validity test decides whether a load must be
    // started.
    ClipHandle& cached = self->_clipCache[key];
    if (!cached.Valid()) cached = Engine::Assets::Current().LoadAudioClipAsync(key);
    // Copied, because the cache entry may be erased or replaced during the wait.
    const ClipHandle handle = cached;
    Engine::WaitUntil loaded{[handle] { return handle.Done(); }};
    co_await loaded;
    if (!self) co_return;
    if (handle.Status() == Engine::AssetStatus::Succeeded && handle.Result()) {
        if (auto* source = self->_audioSource.Get()) source->PlayOneShot(handle.Result(), variant.Volume);
        co_return;
    }
    // Failed: only the waiter that still finds its own load in the cache releases and drops it,
    // so two plays waiting on one load release it once; the next play loads again.
    auto found = self->_clipCache.find(key);
    // Say plays A and B wait on one failed load: A drops it, and play C starts a new one under the
    // same key. B then finds C's load, SameLoad is false, and C's entry stays.
    if (found != self->_clipCache.end() && found->second.SameLoad(handle)) {
        found->second.Release();
        self->_clipCache.erase(found);
    }
}

} // namespace Korrin::Audio
