/*
 * Keeps a volume in decibels and works out the linear gain by multiplying up the chain of parents.
 */
#include "engine/audio/AudioMixerGroup.h"

#include <cmath>

namespace Engine {

AudioMixerGroup::AudioMixerGroup(std::string name, std::shared_ptr<AudioMixerGroup> parent)
    : _name(std::move(name)), _parent(std::move(parent))
{
    // Passing the parent's event on lets a change at the root reach listeners of groups at any
    // depth.
    if (_parent) _parentChanged = _parent->OnChanged.SubscribeScoped([this] { OnChanged.Raise(); });
}

std::string AudioMixerGroup::Path() const { return _parent ? _parent->Path() + "/" + _name : _name; }

void AudioMixerGroup::SetVolumeDecibels(float decibels)
{
    if (std::isnan(decibels)) decibels = SilentDecibels;
    if (decibels == _volumeDb) return;
    _volumeDb = decibels;
    OnChanged.Raise();
}

float AudioMixerGroup::ToGain(float decibels)
{
    if (!(decibels > SilentDecibels)) return 0.0f;
    // The cap at 20 dB limits one group to a gain of 10; -20 dB gives 0.1.
    return std::pow(10.0f, std::min(decibels, 20.0f) / 20.0f);
}

float AudioMixerGroup::Gain() const { return ToGain(_volumeDb) * (_parent ? _parent->Gain() : 1.0f); }

} // namespace Engine
