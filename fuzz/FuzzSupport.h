#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// What every fuzz target checks besides "no crash": a property that must hold, and that reading
// never allocates beyond a small multiple of its input.
namespace Fuzz {

// Stops the run with the message; libFuzzer keeps the input that led here.
[[noreturn]] void Fail(const std::string& what);
inline void Require(bool holds, const std::string& what)
{
    if (!holds) Fail(what);
}

// The highest number of heap bytes held at once, above what was held when it started, while
// it lives. Counts every allocation of every thread (through the sanitizer's allocator hooks).
class AllocationMeter {
public:
    AllocationMeter();
    ~AllocationMeter();
    std::size_t Peak() const;
    // Fails when the peak went beyond perInputByte * inputSize + slack.
    void RequireWithin(std::size_t inputSize, std::size_t perInputByte, std::size_t slack, std::string_view what) const;

    AllocationMeter(const AllocationMeter&) = delete;
    AllocationMeter& operator=(const AllocationMeter&) = delete;
};

// Silences the game's log for the whole run (damaged input is logged at every turn) and keeps
// the engine runtime a reader may need.
void QuietSetUp();

inline std::vector<std::uint8_t> Bytes(const std::uint8_t* data, std::size_t size)
{
    return std::vector<std::uint8_t>(data, data + size);
}

inline std::string_view Text(const std::uint8_t* data, std::size_t size)
{
    return {reinterpret_cast<const char*>(data), size};
}

} // namespace Fuzz
