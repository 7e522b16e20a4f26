/*
 * Makes random version-4 ids as text and checks whether a given text has that 36-character shape,
 * with the hyphen places written separately in each method.
 */
#include "engine/io/Guid.h"

#include <array>
#include <cctype>
#include <cstdint>
#include <stdexcept>

#include <openssl/rand.h>

namespace Engine {

std::string Guid::NewGuidText()
{
    std::array<std::uint8_t, 16> bytes{};
    // The bytes start as zeros, so a failed fill must stop here or the text would be a fixed id.
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1)
        throw std::runtime_error("The secure random source failed; no id was made.");
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40); // version 4
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80); // RFC 4122 variant
    static constexpr char Hex[] = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Counts bytes, not characters: four bytes are eight digits, so the first hyphen lands at
        // character 8, where IsGuidText looks for it.
        if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
        text += Hex[bytes[i] >> 4];
        text += Hex[bytes[i] & 15];
    }
    return text;
}

// Looks at shape alone: version and variant digits are not compared, so 36 characters from another
// source pass too.
bool Guid::IsGuidText(std::string_view text)
{
    if (text.size() != 36) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        bool hyphen = i == 8 || i == 13 || i == 18 || i == 23;
        if (hyphen ? text[i] != '-' : !std::isxdigit(static_cast<unsigned char>(text[i]))) return false;
    }
    return true;
}

} // namespace Engine
