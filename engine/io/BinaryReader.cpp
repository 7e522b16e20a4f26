/*
 * Decodes little-endian numbers, text and byte runs from a borrowed span, moving one shared
 * position forward. Multi-byte numbers go through ReadUnsigned and both string forms through
 * ReadText, and these check the remaining length before they consume anything. A prefix is
 * consumed before its payload is checked, so a failed string read leaves the position behind the
 * prefix. Ill-formed UTF-8 is repaired instead of refused.
 */
#include "engine/io/BinaryReader.h"

#include <bit>

namespace Engine {

namespace {

// Copies UTF-8, putting U+FFFD for each maximal ill-formed subsequence (the Unicode
// recommendation, which common UTF-8 decoders follow).
std::string SanitizeUtf8(std::span<const std::uint8_t> bytes)
{
    static constexpr char Replacement[] = "\xEF\xBF\xBD";
    std::string out;
    // A starting size only: one bad byte becomes three, so the result can outgrow the input.
    out.reserve(bytes.size());
    std::size_t i = 0;
    while (i < bytes.size()) {
        const std::uint8_t lead = bytes[i];
        if (lead < 0x80) {
            out += static_cast<char>(lead);
            ++i;
            continue;
        }
        int length = 0;
        std::uint8_t low = 0x80, high = 0xBF; // allowed range of the second byte
        // Leads 0xC0 and 0xC1 could only start overlong forms, 0xF5 and up lie beyond Unicode, and
        // 0x80 to 0xBF are continuation bytes. None of them matches a branch, so length stays 0.
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0)
                low = 0xA0; // no overlong forms
            if (lead == 0xED)
                high = 0x9F; // no surrogates
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0)
                low = 0x90;
            if (lead == 0xF4)
                high = 0x8F; // nothing above U+10FFFF
        }
        // Counts the bytes that still form a correct beginning. For E2 82 41 it ends at 2: those
        // two become one replacement and 41 is then read by itself as 'A'. A sequence cut off by
        // the end of the input is handled the same way.
        int valid = length == 0 ? 0 : 1;
        for (int k = 1; k < length && i + k < bytes.size(); ++k) {
            const std::uint8_t b = bytes[i + k];
            const bool ok = k == 1 ? (b >= low && b <= high) : (b >= 0x80 && b <= 0xBF);
            if (!ok)
                break;
            ++valid;
        }
        if (length != 0 && valid == length) {
            out.append(reinterpret_cast<const char*>(bytes.data() + i), static_cast<std::size_t>(length));
            i += static_cast<std::size_t>(length);
        } else {
            out += Replacement;
            // A bad lead still moves on by one byte; otherwise the loop would never end.
            i += static_cast<std::size_t>(valid == 0 ? 1 : valid);
        }
    }
    return out;
}

} // namespace

void BinaryReader::Require(std::size_t count) const
{
    // Compares with what is left instead of adding to the position, so a huge count can't wrap
    // around and pass.
    if (count > Remaining())
        throw EndOfStream();
}

std::uint8_t BinaryReader::ReadByte()
{
    Require(1);
    return _bytes[_position++];
}

std::uint64_t BinaryReader::ReadUnsigned(int bytes)
{
    // Checks the whole width first, so a number cut short is not half consumed.
    Require(static_cast<std::size_t>(bytes));
    std::uint64_t value = 0;
    // The first byte is the lowest: 34 12 reads as 0x1234.
    for (int i = 0; i < bytes; ++i)
        value |= static_cast<std::uint64_t>(_bytes[_position + i]) << (8 * i);
    _position += static_cast<std::size_t>(bytes);
    return value;
}

float BinaryReader::ReadSingle() { return std::bit_cast<float>(static_cast<std::uint32_t>(ReadUnsigned(4))); }

double BinaryReader::ReadDouble() { return std::bit_cast<double>(ReadUnsigned(8)); }

std::int32_t BinaryReader::Read7BitEncodedInt()
{
    std::uint32_t value = 0;
    // The first four bytes carry 28 bits, low group first: AC 02 gives 0x2C + (2 << 7) = 300.
    for (int shift = 0; shift < 28; shift += 7) {
        const std::uint8_t b = ReadByte();
        value |= static_cast<std::uint32_t>(b & 0x7F) << shift;
        if ((b & 0x80) == 0)
            return static_cast<std::int32_t>(value);
    }
    const std::uint8_t last = ReadByte();
    // Only 4 of the 32 bits are left for the fifth byte. The limit also refuses a set top bit, so
    // no sixth byte is ever read. FF FF FF FF 0F is the longest form and gives -1.
    if (last > 0x0F)
        throw InvalidDataError("Too many bytes in what should have been a 7-bit encoded integer.");
    return static_cast<std::int32_t>(value | static_cast<std::uint32_t>(last) << 28);
}

std::string BinaryReader::ReadText(std::size_t length)
{
    Require(length);
    const std::string text = SanitizeUtf8(_bytes.subspan(_position, length));
    // Advances by the raw byte count, because the repaired text may have a different length.
    _position += length;
    return text;
}

std::string BinaryReader::ReadString()
{
    const std::int32_t length = Read7BitEncodedInt();
    // Must come before the cast to size_t, which would turn a negative length into a huge one.
    if (length < 0)
        throw InvalidDataError("Invalid string length: " + std::to_string(length));
    return ReadText(static_cast<std::size_t>(length));
}

std::string BinaryReader::ReadInt32PrefixedString()
{
    const std::int32_t length = ReadInt32();
    if (length < 0)
        throw InvalidDataError("Invalid string length: " + std::to_string(length));
    return ReadText(static_cast<std::size_t>(length));
}

std::vector<std::uint8_t> BinaryReader::ReadBytes(std::size_t count)
{
    Require(count);
    const auto begin = _bytes.begin() + static_cast<std::ptrdiff_t>(_position);
    std::vector<std::uint8_t> bytes(begin, begin + static_cast<std::ptrdiff_t>(count));
    _position += count;
    return bytes;
}

std::int32_t BinaryReader::ReadCount(std::size_t minBytesPerElement)
{
    const std::int32_t count = ReadInt32();
    if (count < 0)
        throw InvalidDataError("Invalid element count: " + std::to_string(count));
    const std::size_t perElement = minBytesPerElement == 0 ? 1 : minBytesPerElement;
    // Dividing avoids a product that could overflow. With 10 bytes left and 4 per element, 10 / 4
    // = 2, so a count of 3 is refused.
    if (static_cast<std::size_t>(count) > Remaining() / perElement)
        throw InvalidDataError("Element count " + std::to_string(count) + " exceeds the remaining "
                               + std::to_string(Remaining()) + " bytes");
    return count;
}

} // namespace Engine
