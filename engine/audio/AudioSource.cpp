/*
 * Plays one main clip and a pool of overlapping one-shots through OpenAL sources. OnWake makes the
 * main source; Play then either attaches the clip's buffer to it or starts an AudioStream for a
 * streamed clip. Volume and group changes meet in ApplyGains, which updates the main source and
 * the voices together. When the device gave no source, the settings and the playing flag still
 * work but nothing is sent to OpenAL.
 */
#include "engine/audio/AudioSource.h"

#include <AL/al.h>

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioFrameClock.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioStream.h"

namespace Engine {

namespace {
// The device refuses a pitch of 0 or less; a very low one is as good as a pause.
float DevicePitch(float pitch) { return std::clamp(pitch, 0.001f, 100.0f); }
} // namespace

AudioSource::AudioSource() = default;
// Defined here because deleting the stream needs the full AudioStream type, which the header only
// declares.
AudioSource::~AudioSource() { ReleaseDevice(); }

void AudioSource::OnWake()
{
    // Asked for only so that the clock exists and has subscribed to rendering before a sound
    // starts.
    AudioFrameClock::Current();
    _source = AudioDevice::Instance().MakeSource();
    // Volume, group and pitch may have been set before there was a source, so they are sent now.
    ApplyGains();
    if (_source) alSourcef(_source, AL_PITCH, DevicePitch(Pitch()));
    if (PlayOnAwake) Play();
}

void AudioSource::OnDisable()
{
    Stop();
    for (auto& voice : _voices)
        if (voice.source) alSourceStop(voice.source);
}

void AudioSource::OnDestroy() { ReleaseDevice(); }

// Runs from OnDestroy and again from the destructor; the cleared handles leave the second run
// nothing to delete.
void AudioSource::ReleaseDevice()
{
    // The stream leaves the audio thread before its clip can go.
    _stream.reset();
    auto& device = AudioDevice::Instance();
    for (auto& voice : _voices) device.DeleteSource(voice.source);
    _voices.clear();
    device.DeleteSource(_source);
    _source = 0;
    _groupChanged = {};
    _playing = false;
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip)
{
    if (clip == _clip) return;
    Stop();
    _stream.reset();
    // The buffer is detached while the old clip is still held, because dropping the last reference
    // deletes that buffer.
    if (_source) alSourcei(_source, AL_BUFFER, 0);
    _clip = std::move(clip);
}

void AudioSource::SetVolume(float volume)
{
    _volume.store(std::max(volume, 0.0f), std::memory_order_relaxed);
    ApplyGains();
}

void AudioSource::SetPitch(float pitch)
{
    _pitch.store(pitch, std::memory_order_relaxed);
    if (!_source) return;
    alSourcef(_source, AL_PITCH, DevicePitch(pitch));
}

void AudioSource::SetLoop(bool loop)
{
    _loop = loop;
    // A streamed clip is left out: its source plays short queued pieces, and the device flag would
    // repeat those instead of the clip.
    if (_source && !_stream) alSourcei(_source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

void AudioSource::SetOutputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> group)
{
    _group = std::move(group);
    // Assigning replaces the subscription to the previous group, so only the current group's
    // changes arrive here.
    _groupChanged = _group ? _group->OnChanged.SubscribeScoped([this] { ApplyGains(); }) : ScopedSubscription{};
    ApplyGains();
}

float AudioSource::GroupGain() const { return _group ? _group->Gain() : 1.0f; }

void AudioSource::ApplyGains()
{
    // With a group gain of 0.5 and a volume of 0.8, the main source gets 0.4 and a voice scaled by
    // 0.5 gets 0.2.
    const float gain = GroupGain() * Volume();
    if (_source) alSourcef(_source, AL_GAIN, gain);
    for (auto& voice : _voices)
        if (voice.source) alSourcef(voice.source, AL_GAIN, gain * voice.volumeScale);
}

void AudioSource::Play()
{
    if (!_clip) return;
    _playing = true;
    if (_clip->IsStreamed()) {
        // The stream outlives Stop and is used again by the next Play; SetClip drops it when the
        // clip changes.
        if (!_stream) _stream = std::make_unique<AudioStream>(_source, _clip);
        _stream->Start();
        return;
    }
    if (!_source) return;
    // OpenAL refuses a new buffer on a playing source, so it is stopped first. Calling Play during
    // playback therefore starts the clip over.
    alSourceStop(_source);
    alSourcei(_source, AL_BUFFER, static_cast<ALint>(_clip->BufferId()));
    alSourcei(_source, AL_LOOPING, _loop ? AL_TRUE : AL_FALSE);
    alSourcePlay(_source);
}

void AudioSource::Stop()
{
    _playing = false;
    if (_stream) _stream->Halt();
    else if (_source) alSourceStop(_source);
}

bool AudioSource::IsPlaying() const
{
    if (!_playing) return false;
    // A streamed clip, or one without a source, has no device state to ask about here, so it
    // counts as playing until Stop.
    if (_stream || !_source) return true;
    ALint state = 0;
    alGetSourcei(_source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

bool AudioSource::VoiceBusy(const Voice& voice) const
{
    if (!voice.source) return false;
    ALint state = 0;
    alGetSourcei(voice.source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale)
{
    // A voice plays from a whole buffer, which a streamed clip doesn't have.
    if (!clip || clip->IsStreamed() || !_source) return;
    Voice* voice = nullptr;
    for (auto& candidate : _voices)
        if (!VoiceBusy(candidate)) {
            voice = &candidate;
            break;
        }
    // Voices are made only when no finished one can be reused, up to MaxOneShots. If the device
    // can't give another source, the search goes on to the step below.
    if (!voice && static_cast<int>(_voices.size()) < MaxOneShots) {
        if (unsigned id = AudioDevice::Instance().MakeSource()) voice = &_voices.emplace_back(Voice{id, nullptr, 1.0f});
    }
    // Every voice busy: the oldest one makes way.
    if (!voice && !_voices.empty()) {
        // Moving the front voice to the back makes the next takeover pick a different one: A, B, C
        // becomes B, C, A.
        std::rotate(_voices.begin(), _voices.begin() + 1, _voices.end());
        voice = &_voices.back();
    }
    if (!voice) return;
    alSourceStop(voice->source);
    voice->clip = std::move(clip);
    voice->volumeScale = std::max(volumeScale, 0.0f);
    alSourcei(voice->source, AL_BUFFER, static_cast<ALint>(voice->clip->BufferId()));
    alSourcef(voice->source, AL_GAIN, GroupGain() * Volume() * voice->volumeScale);
    // The pitch is fixed when the one-shot starts, since SetPitch reaches only the main source.
    // Later volume changes do reach it, through ApplyGains.
    alSourcef(voice->source, AL_PITCH, DevicePitch(Pitch()));
    alSourcePlay(voice->source);
}

int AudioSource::OneShotsPlaying() const
{
    return static_cast<int>(std::count_if(_voices.begin(), _voices.end(), [this](const Voice& v) { return VoiceBusy(v); }));
}

} // namespace Engine
