#pragma once

#include <cstddef>
#include <vector>

namespace Testing {

// What a rendered stereo buffer (interleaved, 48 kHz) sounds like: its loudness and the
// strongest frequency in a range, from the left channel.
struct AudioProbe {
    static float Rms(const std::vector<float>& stereo, size_t fromFrame = 0, size_t frames = 0);
    static float DominantFrequency(const std::vector<float>& stereo, float lowHz, float highHz, float stepHz = 1.0f,
                                   size_t fromFrame = 0, size_t frames = 0, int rate = 48000);
};

} // namespace Testing
