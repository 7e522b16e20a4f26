#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <span>

namespace DragRacing::Simulation {

// The gear ratios held inline, so the context that every system copies each sub-step never
// allocates. Ratios past the capacity are not kept (the loader refuses such a spec).
class GearRatioList final {
public:
    static constexpr int Capacity = 12;

    GearRatioList() = default;
    explicit GearRatioList(std::span<const float> ratios)
    {
        for (float r : ratios) {
            if (_count == Capacity) break;
            _values[static_cast<std::size_t>(_count++)] = r;
        }
    }

    int Count() const { return _count; }
    bool Empty() const { return _count == 0; }
    float operator[](int index) const { return _values[static_cast<std::size_t>(index)]; }
    // The ratio of a gear clamped into the list; 0 without gears, so a car without gears has no drive.
    float ClampedAt(int gear) const
    {
        if (_count == 0) return 0.0f;
        if (gear < 0) gear = 0;
        if (gear > _count - 1) gear = _count - 1;
        return _values[static_cast<std::size_t>(gear)];
    }

    // The same ratios bit for bit (a NaN matches itself). Slots past the count are always zero.
    bool SameBits(const GearRatioList& other) const
    {
        return _count == other._count && std::memcmp(_values.data(), other._values.data(), sizeof(_values)) == 0;
    }

private:
    std::array<float, Capacity> _values{};
    int _count = 0;
};

} // namespace DragRacing::Simulation
