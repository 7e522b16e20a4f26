#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Standard Base64 (RFC 4648 alphabet, "=" fill), the form byte arrays take in JSON records.
class Base64 final {
public:
    static std::string Encode(std::span<const std::uint8_t> bytes);
    // Nothing when the text is not canonical Base64 (wrong length, stray characters, fill in
    // the middle), so a damaged reply never turns into made-up bytes.
    static std::optional<std::vector<std::uint8_t>> Decode(std::string_view text);
};

} // namespace Engine
