#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Engine {

// Message digests through OpenSSL's EVP interface.
class Digest final {
public:
    using Sha1Hash = std::array<std::uint8_t, 20>;
    using Md5Hash = std::array<std::uint8_t, 16>;

    static Sha1Hash Sha1(std::span<const std::uint8_t> bytes);
    static Sha1Hash Sha1(std::string_view text);
    static Md5Hash Md5(std::span<const std::uint8_t> bytes);
    static Md5Hash Md5(std::string_view text);
    // Lower-case hex, two digits a byte.
    static std::string ToHex(std::span<const std::uint8_t> bytes);
};

} // namespace Engine
