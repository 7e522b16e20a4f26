#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace Engine {

// A gzip stream could not be read: damaged, cut short, or larger than the caller allows.
class GzipError : public std::runtime_error {
public:
    explicit GzipError(const std::string& message) : std::runtime_error(message) {}
};

// Gzip streams (RFC 1952) over zlib. Blobs from other players, the backend or a save are
// outside input, so decompression always stops at an output cap instead of inflating a bomb.
class Gzip final {
public:
    // Room for every blob the game sends; a caller with a tighter bound passes it.
    static constexpr std::size_t DefaultMaxOutput = 4u * 1024u * 1024u;

    static std::vector<std::uint8_t> Compress(std::span<const std::uint8_t> bytes);
    // Throws GzipError when the stream is damaged or incomplete, or when its content would
    // exceed maxOutput bytes. Data after the end of the first member is refused too.
    static std::vector<std::uint8_t> Decompress(std::span<const std::uint8_t> compressed,
                                                std::size_t maxOutput = DefaultMaxOutput);
};

} // namespace Engine
