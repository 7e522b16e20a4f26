/*
 * Checks Gzip by round trip, by its output cap and by its refusal of damaged data. Compressed
 * bytes are never compared in full, so a different compression level would still pass.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "engine/io/Gzip.h"

using Engine::Gzip;
using Engine::GzipError;

namespace {

// Fills the buffer by a fixed formula, so a failing size can be repeated exactly.
std::vector<std::uint8_t> Sample(std::size_t size)
{
    std::vector<std::uint8_t> bytes(size);
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>((i * 7919u) >> 3);
    return bytes;
}

} // namespace

TEST(Gzip, RoundTripsAndWritesAGzipHeader)
{
    for (std::size_t size : {std::size_t{0}, std::size_t{1}, std::size_t{24}, std::size_t{100000}}) {
        const auto bytes = Sample(size);
        const auto packed = Gzip::Compress(bytes);
        // A gzip member has at least a 10-byte header and an 8-byte trailer, even around empty
        // content.
        ASSERT_GE(packed.size(), 18u);
        EXPECT_EQ(packed[0], 0x1F);
        EXPECT_EQ(packed[1], 0x8B);
        EXPECT_EQ(Gzip::Decompress(packed), bytes) << size;
    }
}

TEST(Gzip, StopsAtTheOutputCap)
{
    const std::vector<std::uint8_t> zeros(1 << 20, 0); // a megabyte of zeros packs to about a kilobyte
    const auto packed = Gzip::Compress(zeros);
    EXPECT_EQ(Gzip::Decompress(packed, zeros.size()).size(), zeros.size());
    // The cap is inclusive: output of exactly that size passes and one byte less throws. Zero is a
    // real cap too, not a way to ask for no limit.
    EXPECT_THROW(Gzip::Decompress(packed, zeros.size() - 1), GzipError);
    EXPECT_THROW(Gzip::Decompress(packed, 0), GzipError);
}

TEST(Gzip, RefusesDamagedInput)
{
    const auto packed = Gzip::Compress(Sample(5000));
    auto cut = packed;
    cut.resize(packed.size() / 2);
    auto flipped = packed;
    // The trailer is four CRC bytes and then four length bytes, so the sixth byte from the end
    // lies in the CRC.
    flipped[flipped.size() - 6] ^= 0xFF; // the CRC
    auto trailing = packed;
    trailing.push_back(0);
    std::vector<std::uint8_t> notGzip{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

    for (const auto* bad : {&cut, &flipped, &trailing, &notGzip})
        EXPECT_THROW(Gzip::Decompress(*bad), GzipError);
    EXPECT_THROW(Gzip::Decompress({}), GzipError);
}
