#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"

namespace Engine {

// One group of a mixer: a volume in decibels applied to every source routed to it, times its
// parent's. At or below -80 dB a group is silent.
class AudioMixerGroup final {
public:
    static constexpr float SilentDecibels = -80.0f;

    explicit AudioMixerGroup(std::string name, std::shared_ptr<AudioMixerGroup> parent = nullptr);

    const std::string& Name() const { return _name; }
    // "Master/Sound": the names from the root down.
    std::string Path() const;
    const std::shared_ptr<AudioMixerGroup>& Parent() const { return _parent; }

    float VolumeDecibels() const { return _volumeDb; }
    void SetVolumeDecibels(float decibels);
    // The linear gain of this group and its parents.
    float Gain() const;
    static float ToGain(float decibels);

    // After a change of this group's volume or a parent's.
    Event<> OnChanged;

private:
    std::string _name;
    std::shared_ptr<AudioMixerGroup> _parent;
    float _volumeDb = 0.0f;
    ScopedSubscription _parentChanged;
};

} // namespace Engine
