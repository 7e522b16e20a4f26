// Incoming profile links: a link answers a user id only through a form that names it, the id is
// 0 whenever the answer is false, and a link built from an accepted id is accepted with it.
#include <string>

#include "fuzz/FuzzSupport.h"
#include "game/Users/ProfileDeepLinkParser.h"

using DragRacing::Users::ProfileDeepLinkParser;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Fuzz::QuietSetUp();
    auto text = Fuzz::Text(data, size);
    std::uint64_t userId = 12345;
    bool found = false;
    {
        Fuzz::AllocationMeter meter;
        found = ProfileDeepLinkParser::TryExtractUserId(text, userId);
        (void)ProfileDeepLinkParser::QueryValue(text, "userId");
        meter.RequireWithin(size, 32, 8 * 1024, "ProfileDeepLinkParser");
    }
    if (!found) {
        Fuzz::Require(userId == 0, "a refused link left an id behind");
    } else {
        const std::string id = std::to_string(userId);
        for (const std::string& link : {std::string("zorvane://drivercard?userid=") + id,
                                        std::string("https://") + ProfileDeepLinkParser::HttpsHost + "/profile?userId=" + id,
                                        std::string("https://") + ProfileDeepLinkParser::HttpsHost + "/profile/" + id}) {
            std::uint64_t again = 0;
            Fuzz::Require(ProfileDeepLinkParser::TryExtractUserId(link, again) && again == userId, "a link to the id is refused: " + link);
        }
    }
    if (auto value = ProfileDeepLinkParser::ParseUserId(text))
        Fuzz::Require(ProfileDeepLinkParser::ParseUserId(std::to_string(*value)) == value, "an id doesn't read back");
    return 0;
}
