// A quest's saved record, the JSON inside a periodic quest service's save: a text reads as a
// record or fails with a QuestSaveDataError; a record that reads writes a text that reads
// again to the same text, and reading holds no more than a small multiple of the text.
#include <exception>
#include <string>

#include "framework/RPG/Quests/QuestSaveDataJson.h"
#include "fuzz/FuzzSupport.h"
#include "game/Quests/SeasonQuestsContent.h"

using Korrin::RPG::Quests::QuestSaveData;
using Korrin::RPG::Quests::QuestSaveDataError;
using Korrin::RPG::Quests::QuestSaveDataJson;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Fuzz::QuietSetUp();
    static const bool registered = [] {
        DragRacing::Quests::SeasonQuestsContent::RegisterConditionKinds();
        return true;
    }();
    (void)registered;
    QuestSaveData record;
    {
        Fuzz::AllocationMeter meter;
        try {
            record = QuestSaveDataJson::Read(std::string(Fuzz::Text(data, size)));
        } catch (const QuestSaveDataError&) {
            return 0;
        } catch (const std::exception& error) {
            Fuzz::Fail(std::string("a quest record let through something other than its own error: ") + error.what());
        }
        meter.RequireWithin(size, 64, 64 * 1024, "quest record");
    }
    const std::string text = QuestSaveDataJson::Write(record);
    std::string again;
    try {
        again = QuestSaveDataJson::Write(QuestSaveDataJson::Read(text));
    } catch (const std::exception& error) {
        Fuzz::Fail(std::string("a quest record written again doesn't read: ") + error.what() + "\n" + text);
    }
    Fuzz::Require(again == text, "a quest record changed on a round trip:\n" + text + "\n" + again);
    return 0;
}
