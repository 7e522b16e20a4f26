/*
 * Gives the save tests a chainable byte builder and the default bytes of the record's sections.
 * The number methods pass through one little-endian routine, and finished pieces are joined with
 * Append, so a test can spell out a whole record section by section.
 */
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace Testing {

// Builds save streams by hand from the layout rules (little-endian, 7-bit string lengths),
// independently of the game's writer.
class SaveBytes {
public:
    // Going through the unsigned type keeps the bit pattern, so -1 becomes FF FF FF FF.
    SaveBytes& I32(std::int32_t v) { return Raw(static_cast<std::uint32_t>(v), 4); }
    SaveBytes& I64(std::int64_t v) { return Raw(static_cast<std::uint64_t>(v), 8); }
    SaveBytes& U64(std::uint64_t v) { return Raw(v, 8); }
    SaveBytes& Byte(std::uint8_t v)
    {
        bytes.push_back(v);
        return *this;
    }
    SaveBytes& F32(float v)
    {
        // Copies the bit pattern instead of converting the value: 0.75 is 0x3F400000 and is stored
        // as 00 00 40 3F.
        std::uint32_t bits;
        std::memcpy(&bits, &v, 4);
        return Raw(bits, 4);
    }
    SaveBytes& Str(const std::string& text)
    {
        auto n = static_cast<std::uint32_t>(text.size());
        // Seven bits a byte, lowest first, with the top bit set while more follow: 300 gives AC
        // 02. The loop runs at least once, so an empty text still writes its one zero length byte.
        do {
            std::uint8_t b = n & 0x7F;
            n >>= 7;
            bytes.push_back(n ? (b | 0x80) : b);
        } while (n);
        bytes.insert(bytes.end(), text.begin(), text.end());
        return *this;
    }
    SaveBytes& Append(const SaveBytes& other)
    {
        bytes.insert(bytes.end(), other.bytes.begin(), other.bytes.end());
        return *this;
    }

    // The chained calls return a reference to the builder, so a chain started on a temporary must
    // be copied to outlive its statement, as auto does.
    std::vector<std::uint8_t> bytes;

private:
    SaveBytes& Raw(std::uint64_t v, int n)
    {
        for (int i = 0; i < n; ++i) bytes.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
        return *this;
    }
};

// Default sections as a new record writes them, section by section.
struct DefaultSections {
    static SaveBytes Garage() { return SaveBytes().I32(1).I32(-1).I32(0).I32(0); }
    static SaveBytes Track() { return SaveBytes().I32(0).I32(0).I32(0); }
    // Shares its first twelve bytes with Track(): version, a number and an empty counted list.
    // Season() starts the same way.
    static SaveBytes DailyLogin() { return Track().I64(0); }
    static SaveBytes Fuel() { return SaveBytes().I32(0).I64(0); }
    static SaveBytes Reserved() { return SaveBytes().I32(0).Byte(0); }
    static SaveBytes Users() { return SaveBytes().I32(0).I32(0); }
    static SaveBytes Tickets() { return SaveBytes().I32(0); }
    // Version 1, then three empty lists: used codes, waiting items and waiting packs.
    static SaveBytes Redeem() { return SaveBytes().I32(1).I32(0).I32(0).I32(0); }
    static SaveBytes Online() { return SaveBytes().I32(0).Str(""); }
    static SaveBytes Quests() { return SaveBytes().I32(3).I64(0).I64(0).I32(0).I32(0); }
    static SaveBytes Season() { return Track().Str("").I32(0).I64(0).I64(0); }
    static SaveBytes Featured() { return SaveBytes().I32(0).I32(0); }
};

} // namespace Testing
