// The gzip reader with its cap: it never yields more than the cap nor holds much more than it,
// and what it yields compresses and reads back to the same bytes.
#include "engine/io/Gzip.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Fuzz::QuietSetUp();
    if (size == 0) return 0;
    // The first byte picks the cap, from none at all to 64 KiB.
    const std::size_t cap = data[0] == 0xFF ? 0 : std::size_t{data[0]} * 257;
    std::span<const std::uint8_t> stream(data + 1, size - 1);
    std::vector<std::uint8_t> content;
    {
        Fuzz::AllocationMeter meter;
        try {
            content = Engine::Gzip::Decompress(stream, cap);
        } catch (const Engine::GzipError&) {
            return 0;
        }
        meter.RequireWithin(stream.size(), 2, 2 * cap + 512 * 1024, "Gzip::Decompress");
    }
    Fuzz::Require(content.size() <= cap, "more than the cap came out");
    auto packed = Engine::Gzip::Compress(content);
    Fuzz::Require(Engine::Gzip::Decompress(packed, cap) == content, "compressed content doesn't read back");
    return 0;
}
