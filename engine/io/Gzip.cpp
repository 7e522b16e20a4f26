/*
 * Packs bytes into a gzip stream and unpacks them again through zlib, working entirely in memory.
 * Both directions hand zlib the whole input at once and grow the output vector by up to one chunk
 * per round, trimming it to what was really written. Decompress also watches a size cap and sorts
 * the ways a stream can end. Failures reach the caller as GzipError.
 */
#include "engine/io/Gzip.h"

#include <zlib.h>

#include <algorithm>
#include <limits>

namespace Engine {

namespace {

constexpr int GzipWindowBits = 15 + 16; // zlib's way of asking for a gzip header and trailer
constexpr std::size_t Chunk = 16 * 1024;

// zlib counts in uInt; the game's blobs are far smaller, anything else is refused.
uInt InputLength(std::size_t size)
{
    if (size > std::numeric_limits<uInt>::max()) throw GzipError("gzip: input too large");
    return static_cast<uInt>(size);
}

} // namespace

std::vector<std::uint8_t> Gzip::Compress(std::span<const std::uint8_t> bytes)
{
    z_stream stream{};
    // Checked before zlib starts, so a refusal here leaves no zlib state to free.
    const uInt length = InputLength(bytes.size());
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GzipWindowBits, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw GzipError("gzip: compressor could not start");

    // zlib's field is not const by default, but the input is only read.
    stream.next_in = const_cast<Bytef*>(bytes.data());
    stream.avail_in = length;
    std::vector<std::uint8_t> out;
    int result = Z_OK;
    while (result == Z_OK) {
        const std::size_t before = out.size();
        out.resize(before + Chunk);
        stream.next_out = out.data() + before;
        stream.avail_out = static_cast<uInt>(Chunk);
        // Z_FINISH says no more input will follow. Z_OK then means the chunk filled up and another
        // is needed, while Z_STREAM_END means the trailer is written.
        result = deflate(&stream, Z_FINISH);
        out.resize(before + Chunk - stream.avail_out);
    }
    deflateEnd(&stream);
    if (result != Z_STREAM_END) throw GzipError("gzip: compression failed");
    return out;
}

std::vector<std::uint8_t> Gzip::Decompress(std::span<const std::uint8_t> compressed, std::size_t maxOutput)
{
    z_stream stream{};
    const uInt length = InputLength(compressed.size());
    if (inflateInit2(&stream, GzipWindowBits) != Z_OK) throw GzipError("gzip: decompressor could not start");

    stream.next_in = const_cast<Bytef*>(compressed.data());
    stream.avail_in = length;
    std::vector<std::uint8_t> out;
    const char* failure = nullptr;
    for (;;) {
        // One byte of room past the cap tells a stream that fits exactly from one too large.
        const std::size_t before = out.size();
        // With a cap of 20000 the first round offers 16384 bytes and the second min(16384, 20001 -
        // 16384) = 3617.
        const std::size_t grow = std::min(Chunk, maxOutput + 1 - before);
        out.resize(before + grow);
        stream.next_out = out.data() + before;
        stream.avail_out = static_cast<uInt>(grow);
        const int result = inflate(&stream, Z_NO_FLUSH);
        out.resize(before + grow - stream.avail_out);

        // Tested before the result, so a stream that ends on the one extra byte is still refused.
        if (out.size() > maxOutput) { failure = "gzip: content exceeds the allowed size"; break; }
        if (result == Z_STREAM_END) {
            if (stream.avail_in != 0) failure = "gzip: data after the end of the stream";
            break;
        }
        // Input used up with output room left means zlib wants more bytes. If the output filled
        // exactly, the loop runs again to learn whether the stream has ended.
        if (result == Z_BUF_ERROR || (result == Z_OK && stream.avail_in == 0 && stream.avail_out != 0)) {
            failure = "gzip: stream ends early";
            break;
        }
        if (result != Z_OK) { failure = "gzip: damaged stream"; break; }
    }
    inflateEnd(&stream);
    // Thrown only after inflateEnd, so the failures noted in the loop release zlib's state first.
    if (failure) throw GzipError(failure);
    return out;
}

} // namespace Engine
