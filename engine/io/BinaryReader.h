#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/io/EndOfStream.h"

namespace Engine {

// Reads the layout BinaryWriter writes, from bytes it does not own: the caller keeps the
// buffer alive while the reader is in use. Every read is bounds-checked: past the end it
// throws EndOfStream, on impossible values (negative or over-long lengths, counts larger than
// the rest) InvalidDataError, before anything is allocated.
class BinaryReader final {
public:
    explicit BinaryReader(std::span<const std::uint8_t> bytes) : _bytes(bytes) {}

    std::size_t Position() const { return _position; }
    std::size_t Length() const { return _bytes.size(); }
    std::size_t Remaining() const { return _bytes.size() - _position; }
    bool AtEnd() const { return _position == _bytes.size(); }

    bool ReadBoolean() { return ReadByte() != 0; } // any nonzero byte is true
    std::uint8_t ReadByte();
    std::int8_t ReadSByte() { return static_cast<std::int8_t>(ReadByte()); }
    std::int16_t ReadInt16() { return static_cast<std::int16_t>(ReadUnsigned(2)); }
    std::uint16_t ReadUInt16() { return static_cast<std::uint16_t>(ReadUnsigned(2)); }
    std::int32_t ReadInt32() { return static_cast<std::int32_t>(ReadUnsigned(4)); }
    std::uint32_t ReadUInt32() { return static_cast<std::uint32_t>(ReadUnsigned(4)); }
    std::int64_t ReadInt64() { return static_cast<std::int64_t>(ReadUnsigned(8)); }
    std::uint64_t ReadUInt64() { return ReadUnsigned(8); }
    float ReadSingle();
    double ReadDouble();
    // Text with a 7-bit byte count. Bytes that are not valid UTF-8 read as U+FFFD, so damaged
    // text cannot travel on into JSON or the screen.
    std::string ReadString();
    // Text with an int32 byte count, where a record says so.
    std::string ReadInt32PrefixedString();
    // At most 5 bytes, and the fifth may only carry the top 4 bits.
    std::int32_t Read7BitEncodedInt();
    std::vector<std::uint8_t> ReadBytes(std::size_t count);
    // An int32 element count, refused (InvalidDataError) when negative or when that many
    // elements of at least minBytesPerElement bytes (taken as 1 when 0) cannot fit in the
    // rest of the record, so no caller allocates from an unchecked count.
    std::int32_t ReadCount(std::size_t minBytesPerElement);

private:
    void Require(std::size_t count) const;
    std::uint64_t ReadUnsigned(int bytes);
    std::string ReadText(std::size_t length);

    std::span<const std::uint8_t> _bytes;
    std::size_t _position = 0;
};

} // namespace Engine
