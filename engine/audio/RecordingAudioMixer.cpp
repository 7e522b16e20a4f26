/*
 * Keeps the latest value of each exposed parameter for GetFloat, plus a log of the accepted calls,
 * repeats included; a refused name changes neither.
 */
#include "engine/audio/RecordingAudioMixer.h"

namespace Engine {

RecordingAudioMixer::RecordingAudioMixer(std::set<std::string> exposed) : _exposed(std::move(exposed)) {}

bool RecordingAudioMixer::SetFloat(const std::string& name, float value)
{
    if (!_exposed.count(name)) return false;
    _values[name] = value;
    _calls.emplace_back(name, value);
    return true;
}

std::optional<float> RecordingAudioMixer::GetFloat(const std::string& name) const
{
    // An exposed parameter that was never set reads nullopt too.
    auto found = _values.find(name);
    if (found == _values.end()) return std::nullopt;
    return found->second;
}

} // namespace Engine
