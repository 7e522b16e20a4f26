/*
 * Appends values to one growing buffer, lowest byte first, until Take moves it out. Fixed-width
 * numbers of more than one byte end in WriteUnsigned, floats as their bit patterns, and strings
 * put their byte count before their bytes.
 */
#include "engine/io/BinaryWriter.h"

#include <bit>
#include <stdexcept>
#include <utility>

namespace Engine {

std::vector<std::uint8_t> BinaryWriter::Take()
{
    std::vector<std::uint8_t> data = std::move(_data);
    // A moved-from vector has unspecified content; clearing it makes the writer reusable from
    // empty.
    _data.clear();
    return data;
}

void BinaryWriter::Write(double value) { WriteUnsigned(std::bit_cast<std::uint64_t>(value), 8); }

void BinaryWriter::WriteSingle(float value) { WriteUnsigned(std::bit_cast<std::uint32_t>(value), 4); }

void BinaryWriter::WriteBytes(std::span<const std::uint8_t> bytes) { _data.insert(_data.end(), bytes.begin(), bytes.end()); }

void BinaryWriter::WriteString(std::string_view value)
{
    // Tested before anything is appended, so a refused string leaves the buffer unchanged.
    if (value.size() > INT32_MAX)
        throw std::length_error("BinaryWriter: string too long for its length prefix");
    Write7BitEncodedInt(static_cast<std::int32_t>(value.size()));
    _data.insert(_data.end(), value.begin(), value.end());
}

void BinaryWriter::WriteInt32PrefixedString(std::string_view value)
{
    if (value.size() > INT32_MAX)
        throw std::length_error("BinaryWriter: string too long for its length prefix");
    WriteInt32(static_cast<std::int32_t>(value.size()));
    _data.insert(_data.end(), value.begin(), value.end());
}

void BinaryWriter::Write7BitEncodedInt(std::int32_t value)
{
    // Unsigned, so the shifts bring in zeros and the loop ends for negative values too; -1 takes
    // five bytes.
    auto rest = static_cast<std::uint32_t>(value);
    while (rest >= 0x80) {
        // The cast keeps the low eight bits: 300 writes AC, then 02.
        _data.push_back(static_cast<std::uint8_t>(rest | 0x80));
        rest >>= 7;
    }
    _data.push_back(static_cast<std::uint8_t>(rest));
}

void BinaryWriter::WriteUnsigned(std::uint64_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        _data.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

} // namespace Engine
