// Every reply record of the backend, chosen by the first byte: a body that reads as the record
// writes back as JSON that reads again to the same JSON, and reading holds no more than a
// small multiple of the body.
#include <exception>

#include <nlohmann/json.hpp>

#include "fuzz/FuzzSupport.h"
#include "game/Services/Online/LeaderboardClaimRewardResponse.h"
#include "game/Services/Online/LeaderboardGetInfoResponse.h"
#include "game/Services/Online/LeaderboardGetRewardsResponse.h"
#include "game/Services/Online/LeaderboardGetTopResponse.h"
#include "game/Services/Online/LeaderboardReportScoreResponse.h"
#include "game/Services/Online/NewsGetLatestDateTimeResponse.h"
#include "game/Services/Online/NewsGetLatestResponse.h"
#include "game/Services/Online/PlayerCustomDataGetResponse.h"
#include "game/Services/Online/PlayerGetOtherUserInfoResponse.h"
#include "game/Services/Online/PlayerGetUserInfoResponse.h"
#include "game/Services/Online/PlayerLogInResponse.h"
#include "game/Services/Online/PlayerNicknameGetResponse.h"
#include "game/Services/Online/PlayerNicknameSetResponse.h"
#include "game/Services/Online/RedeemCodeGetResponse.h"
#include "game/Services/Online/RefreshTokenResponse.h"

namespace {

using Json = nlohmann::ordered_json;

// Reads the body into a T, writes that as text, then reads and writes once more. The two written
// texts are compared, not the body with the first: dump drops the body's whitespace, so a valid
// body may differ from its own rewrite.
template <class T>
void RoundTrip(std::string_view body, const char* name)
{
    // Declared outside the block so that it outlives the meter, which covers parsing and
    // conversion but not the rewriting below.
    T record;
    {
        Fuzz::AllocationMeter meter;
        try {
            // As the online service reads a body.
            record = Json::parse(body).get<T>();
        } catch (const std::exception&) {
            // Refusing a body is a valid outcome, so the input simply ends here.
            return;
        }
        meter.RequireWithin(body.size(), 64, 16 * 1024, name);
    }
    // Stands outside any try: a record that was read but can't be written ends the run with an
    // uncaught exception.
    std::string text = Json(record).dump();
    std::string again;
    try {
        again = Json(Json::parse(text).get<T>()).dump();
    } catch (const std::exception& error) {
        // Unlike the first read, a refusal here is a failure, because the text came from the
        // record's own writer.
        Fuzz::Fail(std::string(name) + " written again doesn't read: " + error.what() + "\n" + text);
    }
    Fuzz::Require(again == text, std::string(name) + " changed on a round trip:\n" + text + "\n" + again);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Fuzz::QuietSetUp();
    // Without a first byte there is no record to choose, and size - 1 below would wrap around.
    if (size == 0) return 0;
    // A view into the fuzzer's buffer, not a copy. A one-byte input gives an empty body, which the
    // parser refuses.
    auto body = Fuzz::Text(data + 1, size - 1);
    using namespace DragRacing::Services::Online::DTO;
    // The modulus must match the number of cases: byte 17 gives 17 % 15 = 2, the rewards reply.
    // Adding a record means a new case 15 and a modulus of 16, which also changes what stored
    // inputs select: byte 16 moves from case 1 to case 0.
    switch (data[0] % 15) {
    case 0: RoundTrip<LeaderboardClaimRewardResponse>(body, "LeaderboardClaimRewardResponse"); break;
    case 1: RoundTrip<LeaderboardGetInfoResponse>(body, "LeaderboardGetInfoResponse"); break;
    case 2: RoundTrip<LeaderboardGetRewardsResponse>(body, "LeaderboardGetRewardsResponse"); break;
    case 3: RoundTrip<LeaderboardGetTopResponse>(body, "LeaderboardGetTopResponse"); break;
    case 4: RoundTrip<LeaderboardReportScoreResponse>(body, "LeaderboardReportScoreResponse"); break;
    case 5: RoundTrip<NewsGetLatestDateTimeResponse>(body, "NewsGetLatestDateTimeResponse"); break;
    case 6: RoundTrip<NewsGetLatestResponse>(body, "NewsGetLatestResponse"); break;
    case 7: RoundTrip<PlayerCustomDataGetResponse>(body, "PlayerCustomDataGetResponse"); break;
    case 8: RoundTrip<PlayerGetOtherUserInfoResponse>(body, "PlayerGetOtherUserInfoResponse"); break;
    case 9: RoundTrip<PlayerGetUserInfoResponse>(body, "PlayerGetUserInfoResponse"); break;
    case 10: RoundTrip<PlayerLogInResponse>(body, "PlayerLogInResponse"); break;
    case 11: RoundTrip<PlayerNicknameGetResponse>(body, "PlayerNicknameGetResponse"); break;
    case 12: RoundTrip<PlayerNicknameSetResponse>(body, "PlayerNicknameSetResponse"); break;
    case 13: RoundTrip<RedeemCodeGetResponse>(body, "RedeemCodeGetResponse"); break;
    case 14: RoundTrip<RefreshTokenResponse>(body, "RefreshTokenResponse"); break;
    }
    return 0;
}
