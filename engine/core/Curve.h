#pragma once

#include <initializer_list>
#include <vector>

namespace Engine {

// Keyframed curve: cubic Hermite between neighbouring keys using their tangents (slopes in
// value per unit of time), held at the first and last key's value outside the keys.
// Keys are kept sorted by time, at most one per time. An empty curve reads 0.
class Curve final {
public:
    struct Keyframe {
        float time = 0;
        float value = 0;
        float inTangent = 0;
        float outTangent = 0;

        Keyframe() = default;
        Keyframe(float time, float value) : time(time), value(value) {}
        Keyframe(float time, float value, float inTangent, float outTangent)
            : time(time), value(value), inTangent(inTangent), outTangent(outTangent)
        {
        }
        bool operator==(const Keyframe&) const = default;
    };

    Curve() = default;
    // Later keys at a time already present are dropped, and keys without a finite time.
    explicit Curve(std::vector<Keyframe> keys);
    Curve(std::initializer_list<Keyframe> keys) : Curve(std::vector<Keyframe>(keys)) {}

    // A straight line between two points, and an ease in and out (zero tangents at both ends).
    static Curve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static Curve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);

    // NaN reads NaN. An infinite tangent holds the segment at its first key's value (a step).
    float Evaluate(float time) const;
    float operator()(float time) const { return Evaluate(time); }

    const std::vector<Keyframe>& Keys() const { return _keys; }
    // The new key's index, or -1 when a key already sits at that time (or it is not finite).
    int AddKey(const Keyframe& key);
    int AddKey(float time, float value) { return AddKey(Keyframe(time, value)); }

private:
    std::vector<Keyframe> _keys;
};

} // namespace Engine
