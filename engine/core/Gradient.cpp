/*
 * Evaluates a colour over time from two independent key lists, one for RGB and one for alpha. The
 * constructor sorts both lists, which the search in Segment relies on, and Evaluate blends the two
 * keys around the time in each.
 */
#include "engine/core/Gradient.h"

#include <algorithm>

#include "engine/core/Mathf.h"

namespace Engine {

Gradient::Gradient(std::vector<ColorKey> colorKeys, std::vector<AlphaKey> alphaKeys)
    : _colorKeys(std::move(colorKeys)), _alphaKeys(std::move(alphaKeys))
{
    // Stable, so keys sharing a time keep their given order and form a hard step.
    std::stable_sort(_colorKeys.begin(), _colorKeys.end(), [](const ColorKey& a, const ColorKey& b) { return a.time < b.time; });
    std::stable_sort(_alphaKeys.begin(), _alphaKeys.end(), [](const AlphaKey& a, const AlphaKey& b) { return a.time < b.time; });
}

namespace {
// Index of the key at or after time (keys sorted), and the blend from the one before it.
template <typename Key>
std::pair<size_t, float> Segment(const std::vector<Key>& keys, float time)
{
    size_t next = 0;
    while (next < keys.size() && keys[next].time < time) ++next;
    // Before the first key or past the last, a blend of 1 holds the end key's value.
    if (next == 0) return {0, 1};
    if (next == keys.size()) return {keys.size() - 1, 1};
    const float span = keys[next].time - keys[next - 1].time;
    // With keys at 0.2 and 0.6, time 0.3 gives index 1 and blend 0.25.
    return {next, span > 0 ? (time - keys[next - 1].time) / span : 1};
}
} // namespace

Color Gradient::Evaluate(float time) const
{
    // An empty list leaves white's own channels in place.
    Color result = Color::White();
    if (!_colorKeys.empty()) {
        const auto [i, t] = Segment(_colorKeys, time);
        const Color& b = _colorKeys[i].color;
        const Color& a = i > 0 ? _colorKeys[i - 1].color : b;
        result.r = Mathf::LerpUnclamped(a.r, b.r, t);
        result.g = Mathf::LerpUnclamped(a.g, b.g, t);
        result.b = Mathf::LerpUnclamped(a.b, b.b, t);
    }
    if (!_alphaKeys.empty()) {
        const auto [i, t] = Segment(_alphaKeys, time);
        const float b = _alphaKeys[i].alpha;
        const float a = i > 0 ? _alphaKeys[i - 1].alpha : b;
        result.a = Mathf::LerpUnclamped(a, b, t);
    }
    return result;
}

} // namespace Engine
