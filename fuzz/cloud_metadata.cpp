// The metadata beside a cloud save, which another device wrote: a text that reads as the record
// writes back as JSON that reads again to the same JSON, and reading holds no more than a small
// multiple of the text.
#include <exception>

#include <nlohmann/json.hpp>

#include "fuzz/FuzzSupport.h"
#include "game/Services/MobileGameServices/CloudSaveMetaData.h"

using DragRacing::Services::MobileGameServices::CloudSaveMetaData;
using Json = nlohmann::ordered_json;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Fuzz::QuietSetUp();
    CloudSaveMetaData record;
    {
        Fuzz::AllocationMeter meter;
        try {
            // As the cloud save service reads it.
            record = Json::parse(Fuzz::Text(data, size)).get<CloudSaveMetaData>();
        } catch (const std::exception&) {
            return 0;
        }
        meter.RequireWithin(size, 64, 16 * 1024, "cloud save metadata");
    }
    std::string text = Json(record).dump();
    CloudSaveMetaData reread;
    try {
        reread = Json::parse(text).get<CloudSaveMetaData>();
    } catch (const std::exception& error) {
        Fuzz::Fail(std::string("cloud save metadata written again doesn't read: ") + error.what() + "\n" + text);
    }
    // The conflict choice reads every member, so none may change on the way.
    Fuzz::Require(reread.Saved == record.Saved && reread.SnapshotId == record.SnapshotId && reread.Wins == record.Wins &&
                      reread.Coins == record.Coins && reread.Gems == record.Gems && reread.SaveVersion == record.SaveVersion,
                  "cloud save metadata changed on a round trip:\n" + text);
    std::string again = Json(reread).dump();
    Fuzz::Require(again == text, "cloud save metadata wrote differently the second time:\n" + text + "\n" + again);
    return 0;
}
