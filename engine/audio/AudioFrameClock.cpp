/*
 * After each rendered frame, turns the unscaled time that passed into whole sample frames and has
 * the loopback device mix them. With any other kind of device it does nothing.
 */
#include "engine/audio/AudioFrameClock.h"

#include <cmath>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Runtime.h"

namespace Engine {

AudioFrameClock& AudioFrameClock::Current() { return Runtime::Current().Global<AudioFrameClock>(); }

AudioFrameClock::AudioFrameClock() { _onRender = Runtime::Current().OnRender.SubscribeScoped([this] { OnFrame(); }); }

void AudioFrameClock::OnFrame()
{
    auto& device = AudioDevice::Instance();
    if (device.GetKind() != AudioDevice::Kind::Loopback) return;
    const double exact = _carry + Runtime::Current().Clocks().unscaledDeltaTime * AudioDevice::LoopbackFrequency;
    const double frames = std::floor(exact);
    // The fraction is carried over so that rounding down doesn't lose time. If two frames are each
    // due 333.5, the first renders 333 and the second 334.
    _carry = exact - frames;
    const int count = static_cast<int>(frames);
    if (count <= 0) return;
    _scratch.resize(2 * static_cast<size_t>(count));
    device.Render(_scratch.data(), count);
    if (Capture) Captured.insert(Captured.end(), _scratch.begin(), _scratch.end());
}

} // namespace Engine
