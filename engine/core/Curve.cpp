/*
 * Builds and reads a keyframed curve. The constructor and AddKey both keep the keys finite in
 * time, sorted and unique, and Evaluate depends on that for its binary search and for dividing by
 * the gap between two keys.
 */
#include "engine/core/Curve.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

bool EarlierKey(const Curve::Keyframe& a, const Curve::Keyframe& b) { return a.time < b.time; }

} // namespace

Curve::Curve(std::vector<Keyframe> keys)
{
    // A key without a finite time has no place in the order.
    std::erase_if(keys, [](const Keyframe& key) { return !std::isfinite(key.time); });
    // Stable, so among keys at one time the first given stays first and is the one kept below.
    std::stable_sort(keys.begin(), keys.end(), EarlierKey);
    for (const Keyframe& key : keys) {
        if (_keys.empty() || _keys.back().time != key.time)
            _keys.push_back(key);
    }
}

Curve Curve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd)
{
    // From (0, 10) to (4, 2) the slope is -2. Equal times would divide by zero; there only the
    // start key survives.
    const float slope = timeEnd != timeStart ? (valueEnd - valueStart) / (timeEnd - timeStart) : 0.0f;
    return Curve({Keyframe(timeStart, valueStart, 0, slope), Keyframe(timeEnd, valueEnd, slope, 0)});
}

Curve Curve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd)
{
    // Zero tangents flatten both ends: from 0 to 1, a quarter of the way reads 0.15625.
    return Curve({Keyframe(timeStart, valueStart), Keyframe(timeEnd, valueEnd)});
}

float Curve::Evaluate(float time) const
{
    if (_keys.empty())
        return 0.0f;
    if (std::isnan(time))
        return time;
    // With both ends handled here, the search below always finds a key on either side of time.
    if (time <= _keys.front().time)
        return _keys.front().value;
    if (time >= _keys.back().time)
        return _keys.back().value;

    const auto next = std::upper_bound(_keys.begin(), _keys.end(), time,
                                       [](float t, const Keyframe& key) { return t < key.time; });
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    // Must come before the blend, where an infinite tangent would give infinity or NaN.
    if (std::isinf(a.outTangent) || std::isinf(b.inTangent))
        return a.value;

    const float dt = b.time - a.time;
    const float s = (time - a.time) / dt;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2 * s3 - 3 * s2 + 1;
    const float h10 = s3 - 2 * s2 + s;
    const float h01 = -2 * s3 + 3 * s2;
    const float h11 = s3 - s2;
    // Tangents are slopes per unit of time, so dt rescales them to s, which runs from 0 to 1
    // across the segment.
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

int Curve::AddKey(const Keyframe& key)
{
    if (!std::isfinite(key.time))
        return -1;
    // Finds the first key not earlier than the new one, so a duplicate time can only be at this
    // position.
    const auto at = std::lower_bound(_keys.begin(), _keys.end(), key, EarlierKey);
    if (at != _keys.end() && at->time == key.time)
        return -1;
    const auto index = at - _keys.begin(); // before the insert, which may reallocate
    _keys.insert(at, key);
    return static_cast<int>(index);
}

} // namespace Engine
