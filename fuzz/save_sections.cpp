// Each section record of the shared save, chosen by the first byte: what one reads writes back
// and reads again to the same bytes, and reading holds no more than a few times its input.
#include <exception>

#include "framework/RPG/ItemSaveData.h"
#include "fuzz/FuzzSupport.h"
#include "game/Cars/GarageSaveData.h"
#include "game/Quests/DailySeasonQuestsServiceSaveData.h"
#include "game/Quests/WeeklySeasonQuestsServiceSaveData.h"
#include "game/RewardSystems/BaseRewardsSystemSaveData.h"
#include "game/RewardSystems/DailyLoginSaveData.h"
#include "game/RewardSystems/SeasonSaveData.h"
#include "game/Services/FeaturedShopSaveData.h"
#include "game/Services/FuelServiceSaveData.h"
#include "game/Services/Online/OnlineServiceSaveData.h"
#include "game/Services/OnlineTicketServiceSaveData.h"
#include "game/Services/RedeemCodeSaveData.h"
#include "game/Users/UsersServiceSaveData.h"

namespace {

// Loads a T from the input, serializes it, loads that output and serializes once more, then
// compares the two outputs. The input itself is never compared, so bytes that load but are not in
// the form Serialize produces are no failure. A std::exception from the first load just ends the
// run, while one from the second load is reported, because those bytes came from Serialize itself.
template <class T>
void RoundTrip(std::span<const std::uint8_t> input, const char* name)
{
    // Declared outside the inner block because the second reader works over these bytes after the
    // first reader, record and meter are gone.
    std::vector<std::uint8_t> written;
    {
        Engine::BinaryReader reader(input);
        Fuzz::AllocationMeter meter;
        // The optional lets the record be built inside the try block and still be there for the
        // memory check and the Serialize call after it.
        std::optional<T> record;
        try {
            record.emplace(T::Load(reader));
        } catch (const std::exception&) {
            return;
        }
        // The quest records carry JSON texts, and a parsed JSON value takes tens of bytes per
        // byte of text.
        meter.RequireWithin(input.size(), 64, 16 * 1024, name);
        Engine::BinaryWriter writer;
        record->Serialize(writer);
        written = writer.Take();
    }
    Engine::BinaryReader again(written);
    std::vector<std::uint8_t> rewritten;
    try {
        T record = T::Load(again);
        Engine::BinaryWriter writer;
        record.Serialize(writer);
        rewritten = writer.Take();
    } catch (const std::exception& error) {
        Fuzz::Fail(std::string(name) + " written again doesn't read: " + error.what());
    }
    Fuzz::Require(again.Remaining() == 0, std::string(name) + " reads back shorter than it was written");
    Fuzz::Require(rewritten == written, std::string(name) + " changed on a second round trip");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Fuzz::QuietSetUp();
    // An empty input has no selector byte to read, and size - 1 below would wrap round to a huge
    // length.
    if (size == 0) return 0;
    std::span<const std::uint8_t> input(data + 1, size - 1);
    using namespace DragRacing;
    // The remainder runs from 0 to 12, one value for each case; a first byte of 14 gives 1 and
    // picks BaseRewardsSystemSaveData. A new record needs both a case and a larger divisor, and
    // changing the divisor makes stored inputs select other records.
    switch (data[0] % 13) {
    case 0: RoundTrip<Cars::GarageSaveData>(input, "GarageSaveData"); break;
    case 1: RoundTrip<RewardSystems::BaseRewardsSystemSaveData>(input, "BaseRewardsSystemSaveData"); break;
    case 2: RoundTrip<RewardSystems::DailyLoginSaveData>(input, "DailyLoginSaveData"); break;
    case 3: RoundTrip<RewardSystems::SeasonSaveData>(input, "SeasonSaveData"); break;
    case 4: RoundTrip<Services::FuelServiceSaveData>(input, "FuelServiceSaveData"); break;
    case 5: RoundTrip<Users::UsersServiceSaveData>(input, "UsersServiceSaveData"); break;
    case 6: RoundTrip<Services::OnlineTicketServiceSaveData>(input, "OnlineTicketServiceSaveData"); break;
    case 7: RoundTrip<Services::RedeemCodeSaveData>(input, "RedeemCodeSaveData"); break;
    case 8: RoundTrip<Services::Online::OnlineServiceSaveData>(input, "OnlineServiceSaveData"); break;
    case 9: RoundTrip<Quests::DailySeasonQuestsServiceSaveData>(input, "DailySeasonQuestsServiceSaveData"); break;
    case 10: RoundTrip<Quests::WeeklySeasonQuestsServiceSaveData>(input, "WeeklySeasonQuestsServiceSaveData"); break;
    case 11: RoundTrip<Services::FeaturedShopSaveData>(input, "FeaturedShopSaveData"); break;
    case 12: RoundTrip<Korrin::RPG::Items::ItemSaveData>(input, "ItemSaveData"); break;
    }
    return 0;
}
