// The settings record as the preferences store holds it: a text that reads as a record writes
// back as JSON that reads again to the same JSON.
#include <exception>

#include <nlohmann/json.hpp>

#include "fuzz/FuzzSupport.h"
#include "game/Settings/ZorvaneSettingsSaveData.h"

using DragRacing::Settings::ZorvaneSettingsSaveData;
using Json = nlohmann::ordered_json;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Fuzz::QuietSetUp();
    ZorvaneSettingsSaveData record;
    {
        Fuzz::AllocationMeter meter;
        try {
            auto json = Json::parse(Fuzz::Text(data, size));
            if (!json.is_object()) return 0;
            record = json.get<ZorvaneSettingsSaveData>();
        } catch (const std::exception&) {
            return 0;
        }
        meter.RequireWithin(size, 64, 16 * 1024, "settings record");
    }
    Json written = record;
    std::string text = written.dump();
    Json rewritten;
    try {
        rewritten = Json::parse(text).get<ZorvaneSettingsSaveData>();
    } catch (const std::exception& error) {
        Fuzz::Fail(std::string("a settings record written again doesn't read: ") + error.what());
    }
    Fuzz::Require(rewritten.dump() == text, "the settings record changed on a round trip: " + text + " -> " + rewritten.dump());
    return 0;
}
