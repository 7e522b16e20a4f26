/*
 * Spreads a 32-bit seed over four state words and steps them by xorshift. Value and both Range
 * overloads draw through NextUInt, so results depend on the order of calls as well as on the seed.
 */
#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void Random::InitState(std::int32_t seed)
{
    constexpr std::uint32_t multiplier = 1812433253u;
    _state.s0 = static_cast<std::uint32_t>(seed);
    _state.s1 = multiplier * _state.s0 + 1u;
    _state.s2 = multiplier * _state.s1 + 1u;
    _state.s3 = multiplier * _state.s2 + 1u;
}

std::uint32_t Random::NextUInt()
{
    std::uint32_t t = _state.s0;
    t ^= t << 11;
    _state.s0 = _state.s1;
    _state.s1 = _state.s2;
    _state.s2 = _state.s3;
    _state.s3 = _state.s3 ^ (_state.s3 >> 19) ^ t ^ (t >> 8);
    return _state.s3;
}

float Random::Value() { return static_cast<float>(NextUInt() & 0x7FFFFFu) / 8388607.0f; }

int Random::Range(int minInclusive, int maxExclusive)
{
    if (minInclusive == maxExclusive)
        return minInclusive;
    // Unsigned subtraction keeps wide spans right: from -2000000000 to 2000000000 it is
    // 4000000000, too big for int.
    const auto min = static_cast<std::uint32_t>(minInclusive);
    const auto max = static_cast<std::uint32_t>(maxExclusive);
    if (minInclusive < maxExclusive)
        return static_cast<int>(min + NextUInt() % (max - min));
    return static_cast<int>(min - NextUInt() % (min - max));
}

float Random::Range(float minInclusive, float maxInclusive)
{
    const float t = Value();
    const float value = (1.0f - t) * minInclusive + t * maxInclusive;
    // Infinite bounds can blend to NaN, which std::clamp can't order.
    if (std::isnan(value))
        return value;
    // Rounding may step just past a bound, and the bounds may come reversed.
    return std::clamp(value, std::min(minInclusive, maxInclusive), std::max(minInclusive, maxInclusive));
}

} // namespace Engine
