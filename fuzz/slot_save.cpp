// The slot record: whatever loads writes back and loads again to the same bytes.
#include <exception>

#include "fuzz/FuzzSupport.h"
#include "game/Saves/SlotSaveData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Fuzz::QuietSetUp();
    DragRacing::Saves::SlotSaveData first;
    {
        Fuzz::AllocationMeter meter;
        try {
            first.Load(Fuzz::Bytes(data, size));
        } catch (const std::exception&) {
            // Input that Load rejects with a std::exception is an ordinary outcome and ends the
            // run.
            return 0;
        }
        meter.RequireWithin(size, 2, 4096, "SlotSaveData::Load");
    }
    auto written = first.Serialize();
    DragRacing::Saves::SlotSaveData second;
    try {
        second.Load(written);
    } catch (const std::exception& error) {
        Fuzz::Fail(std::string("a loaded slot record, written again, doesn't load: ") + error.what());
    }
    // The second output is compared with the first one and not with the fuzz input, so input may
    // load from a form that Serialize would not write. Bytes left over after the second load count
    // as a failure too.
    Fuzz::Require(second.UnreadBytes() == 0 && second.Serialize() == written, "the slot record changed on a round trip");
    return 0;
}
