/*
 * Turns bytes into Base64 text and back, three bytes to four characters at a time. Each group is
 * packed into the low 24 bits of one integer, first byte highest, and cut again at the other
 * width. Encoding indexes the alphabet table while decoding computes the inverse from character
 * ranges, so the two must stay in step. Decoding gives up at the first irregularity and hands out
 * no partial result.
 */
#include "engine/io/Base64.h"

namespace Engine {

namespace {
constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Answers -1 for a character outside the alphabet. That includes '=', which is how misplaced fill
// gets refused.
int ValueOf(char c)
{
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}
} // namespace

std::string Base64::Encode(std::span<const std::uint8_t> bytes)
{
    std::string out;
    // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        std::uint32_t n = (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2];
        out += Alphabet[(n >> 18) & 63];
        out += Alphabet[(n >> 12) & 63];
        out += Alphabet[(n >> 6) & 63];
        out += Alphabet[n & 63];
    }
    std::size_t rest = bytes.size() - i;
    if (rest == 1) {
        std::uint32_t n = bytes[i] << 16;
        out += Alphabet[(n >> 18) & 63];
        out += Alphabet[(n >> 12) & 63];
        out += "==";
    } else if (rest == 2) {
        std::uint32_t n = (bytes[i] << 16) | (bytes[i + 1] << 8);
        out += Alphabet[(n >> 18) & 63];
        out += Alphabet[(n >> 12) & 63];
        out += Alphabet[(n >> 6) & 63];
        out += '=';
    }
    return out;
}

std::optional<std::vector<std::uint8_t>> Base64::Decode(std::string_view text)
{
    if (text.size() % 4 != 0) return std::nullopt;
    std::vector<std::uint8_t> out;
    out.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        bool last = i + 4 == text.size();
        int fill = 0;
        // Fill is looked for in the last group alone; elsewhere '=' reaches ValueOf and fails.
        if (last && text[i + 3] == '=') fill = text[i + 2] == '=' ? 2 : 1;
        std::uint32_t n = 0;
        for (int k = 0; k < 4 - fill; ++k) {
            int v = ValueOf(text[i + k]);
            if (v < 0) return std::nullopt;
            n |= static_cast<std::uint32_t>(v) << (18 - 6 * k);
        }
        // The bits a fill leaves over must be zero, or two texts would mean the same bytes.
        if (fill == 2 && (n & 0xFFFF) != 0) return std::nullopt;
        // "TWE=" packs to 0x4D6100 and passes; "TWF=" packs to 0x4D6140 and is refused.
        if (fill == 1 && (n & 0xFF) != 0) return std::nullopt;
        out.push_back(static_cast<std::uint8_t>(n >> 16));
        if (fill < 2) out.push_back(static_cast<std::uint8_t>(n >> 8));
        if (fill < 1) out.push_back(static_cast<std::uint8_t>(n));
    }
    return out;
}

} // namespace Engine
