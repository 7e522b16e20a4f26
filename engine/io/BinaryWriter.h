#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace Engine {

// Appends little-endian values to a byte buffer it owns, in the layout the saves use (the
// common BinaryWriter layout): bool as one byte 0/1, IEEE floats, strings as their UTF-8
// byte count in a 7-bit variable-length number followed by the bytes.
class BinaryWriter final {
public:
    const std::vector<std::uint8_t>& Data() const { return _data; }
    std::size_t Size() const { return _data.size(); }
    // Hands the bytes over and leaves the writer empty.
    std::vector<std::uint8_t> Take();

    void Write(bool value) { WriteBoolean(value); }
    void Write(std::int8_t value) { WriteByte(static_cast<std::uint8_t>(value)); }
    void Write(std::uint8_t value) { WriteByte(value); }
    void Write(std::int16_t value) { WriteUnsigned(static_cast<std::uint16_t>(value), 2); }
    void Write(std::uint16_t value) { WriteUnsigned(value, 2); }
    void Write(std::int32_t value) { WriteInt32(value); }
    void Write(std::uint32_t value) { WriteUnsigned(value, 4); }
    void Write(std::int64_t value) { WriteInt64(value); }
    void Write(std::uint64_t value) { WriteUnsigned(value, 8); }
    void Write(float value) { WriteSingle(value); }
    void Write(double value);
    void Write(std::string_view value) { WriteString(value); }
    void Write(const char* value) { WriteString(value); } // not the bool overload
    void Write(std::span<const std::uint8_t> bytes) { WriteBytes(bytes); }
    void Write(char) = delete; // a character or a number? say which

    void WriteBoolean(bool value) { WriteByte(value ? 1 : 0); }
    void WriteByte(std::uint8_t value) { _data.push_back(value); }
    void WriteInt32(std::int32_t value) { WriteUnsigned(static_cast<std::uint32_t>(value), 4); }
    void WriteInt64(std::int64_t value) { WriteUnsigned(static_cast<std::uint64_t>(value), 8); }
    void WriteSingle(float value);
    void WriteDouble(double value) { Write(value); }
    // The bytes as they are, with no length.
    void WriteBytes(std::span<const std::uint8_t> bytes);
    // UTF-8 text with its byte count as a 7-bit variable-length prefix.
    void WriteString(std::string_view value);
    // UTF-8 text with its byte count as an int32 prefix, where a record says so.
    void WriteInt32PrefixedString(std::string_view value);
    // Seven bits a byte, low group first, the top bit set on every byte but the last.
    void Write7BitEncodedInt(std::int32_t value);

private:
    void WriteUnsigned(std::uint64_t value, int bytes);

    std::vector<std::uint8_t> _data;
};

} // namespace Engine
