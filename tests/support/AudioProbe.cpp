/*
 * Measures the left channel of interleaved stereo samples, as loudness or as the strongest
 * frequency in a range. Both measurements first pass their window through Span, which shortens it
 * to what the buffer holds. An empty window therefore gives a result instead of a read past the
 * end.
 */
#include "tests/support/AudioProbe.h"

#include <algorithm>
#include <cmath>

namespace Testing {

namespace {
// Works in frames of two floats, and zero frames means up to the end. Ten floats are 5 frames, so
// from 3 with 4 frames asked gives 2.
size_t Span(const std::vector<float>& stereo, size_t from, size_t frames)
{
    const size_t total = stereo.size() / 2;
    if (from >= total) return 0;
    return frames == 0 ? total - from : std::min(frames, total - from);
}
} // namespace

float AudioProbe::Rms(const std::vector<float>& stereo, size_t fromFrame, size_t frames)
{
    const size_t n = Span(stereo, fromFrame, frames);
    if (n == 0) return 0.0f;
    double sum = 0;
    for (size_t i = 0; i < n; ++i) sum += double(stereo[2 * (fromFrame + i)]) * stereo[2 * (fromFrame + i)];
    return static_cast<float>(std::sqrt(sum / double(n)));
}

float AudioProbe::DominantFrequency(const std::vector<float>& stereo, float lowHz, float highHz, float stepHz,
                                    size_t fromFrame, size_t frames, int rate)
{
    const size_t n = Span(stereo, fromFrame, frames);
    float best = 0, bestPower = -1;
    for (float f = lowHz; f <= highHz; f += stepHz) {
        // Goertzel: the power of one frequency.
        const double w = 2.0 * M_PI * f / rate, c = 2.0 * std::cos(w);
        double s1 = 0, s2 = 0;
        for (size_t i = 0; i < n; ++i) {
            const double s0 = stereo[2 * (fromFrame + i)] + c * s1 - s2;
            s2 = s1;
            s1 = s0;
        }
        const double power = s1 * s1 + s2 * s2 - c * s1 * s2;
        // In silence each power is 0, which beats the starting -1 once, so lowHz is returned.
        if (power > bestPower) {
            bestPower = static_cast<float>(power);
            best = f;
        }
    }
    return best;
}

} // namespace Testing
