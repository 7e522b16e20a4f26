// Base64 text from JSON records: only canonical text decodes, and it encodes back to itself;
// any bytes encode to text that decodes back to them.
#include "engine/io/Base64.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    auto text = Fuzz::Text(data, size);
    std::optional<std::vector<std::uint8_t>> decoded;
    {
        Fuzz::AllocationMeter meter;
        decoded = Engine::Base64::Decode(text);
        meter.RequireWithin(size, 2, 256, "Base64::Decode");
    }
    if (decoded) Fuzz::Require(Engine::Base64::Encode(*decoded) == text, "decoded text doesn't encode back to itself");
    auto encoded = Engine::Base64::Encode({data, size});
    auto again = Engine::Base64::Decode(encoded);
    Fuzz::Require(again && *again == Fuzz::Bytes(data, size), "encoded bytes don't decode back");
    return 0;
}
