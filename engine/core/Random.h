#pragma once

#include <cstdint>

namespace Engine {

// Seedable generator, identical on every platform and build. A race seed must give the same
// opponent on every machine and the saves rely on it, so the algorithm is part of the contract:
//
//   InitState(seed):  s0 = uint32(seed)
//                     s1 = 1812433253 * s0 + 1      (uint32 arithmetic, wrapping)
//                     s2 = 1812433253 * s1 + 1
//                     s3 = 1812433253 * s2 + 1
//   NextUInt():       xorshift128 (Marsaglia)
//                     t  = s0 ^ (s0 << 11)
//                     s0 = s1; s1 = s2; s2 = s3
//                     s3 = s3 ^ (s3 >> 19) ^ t ^ (t >> 8)
//                     return s3
//   Value():          float(NextUInt() & 0x7FFFFF) / 8388607.0f, so 0 and 1 can both come out
//   Range(int a, b):  a < b: a + NextUInt() % (b - a)        (in [a, b))
//                     a > b: a - NextUInt() % (a - b)        (in (b, a])
//                     a == b: a, and no draw is taken
//                     (differences taken in uint32, so the full int range works)
//   Range(float a, b): t = Value(); (1 - t) * a + t * b, kept within [min(a,b), max(a,b)]
//
// Every operation takes exactly one NextUInt(), except the int Range(a, a), which takes none.
// There is no shared instance here: the runtime owns the one the game draws from.
class Random final {
public:
    struct State {
        std::uint32_t s0 = 0;
        std::uint32_t s1 = 0;
        std::uint32_t s2 = 0;
        std::uint32_t s3 = 0;
        bool operator==(const State&) const = default;
    };

    Random() { InitState(0); }
    explicit Random(std::int32_t seed) { InitState(seed); }

    void InitState(std::int32_t seed);
    State GetState() const { return _state; }
    void SetState(const State& state) { _state = state; }

    std::uint32_t NextUInt();
    float Value();
    int Range(int minInclusive, int maxExclusive);
    float Range(float minInclusive, float maxInclusive);

private:
    State _state;
};

} // namespace Engine
