// The shared save at every version: whatever loads writes back at the newest version, and that
// loads again to the same record (the same bytes once more); loading holds no more than a few
// times the file in memory.
#include <exception>

#include "fuzz/FuzzSupport.h"
#include "game/Saves/SlotSharedSaveData.h"

using DragRacing::Saves::SlotSharedSaveData;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Fuzz::QuietSetUp();
    auto bytes = Fuzz::Bytes(data, size);
    SlotSharedSaveData first;
    {
        Fuzz::AllocationMeter meter;
        try {
            first.Load(bytes);
        } catch (const std::exception&) {
            return 0;
        }
        meter.RequireWithin(size, 16, 64 * 1024, "SlotSharedSaveData::Load");
    }
    Fuzz::Require(first.UnreadBytes() <= size, "more bytes unread than were given");
    auto written = first.Serialize();
    SlotSharedSaveData second;
    try {
        second.Load(written);
    } catch (const std::exception& error) {
        Fuzz::Fail(std::string("a loaded save, written again, doesn't load: ") + error.what());
    }
    Fuzz::Require(second.Version == SlotSharedSaveData::SERIALIZE_VERSION, "written at an old version");
    Fuzz::Require(second.UnreadBytes() == 0, "the written save has bytes after its end");
    Fuzz::Require(second.Serialize() == written, "a save written, loaded and written again changed");
    Fuzz::Require(second.AccountInventory.size() == first.AccountInventory.size() &&
                      second.AccountTags == first.AccountTags && second.Garage.Cars.size() == first.Garage.Cars.size(),
                  "the account or the garage changed on the way");
    return 0;
}
