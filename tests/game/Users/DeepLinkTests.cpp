/*
 * Checks how profile links are turned into user ids and that the links the builder makes can be
 * read back. The parser cases go through Extract, which returns the id and reports acceptance
 * separately. One table holds spellings that must yield an id, one holds malformed or foreign
 * links, and one holds addresses that merely contain the right host somewhere. A refused link has
 * to give both false and id zero.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/Users/ProfileDeepLinkParser.h"
#include "game/Users/UserProfileShareLinkBuilder.h"

using DragRacing::Users::ProfileDeepLinkParser;
using DragRacing::Users::UserProfileShareLinkBuilder;

namespace {

// Built from the parser's own constant, so the tables follow the host if it changes. It ends
// without a slash, which lets cases append a path, a port or nothing.
const std::string Web = std::string("https://") + ProfileDeepLinkParser::HttpsHost;

std::uint64_t Extract(const std::string& url, bool& accepted)
{
    // Starts at 99, a value no table expects, so the zero wanted for a refused link has to be
    // written by the parser and can't be a leftover.
    std::uint64_t id = 99;
    accepted = ProfileDeepLinkParser::TryExtractUserId(url, id);
    return id;
}

} // namespace

TEST(ProfileDeepLinkParser, AcceptsTheGameLinkAndTheWebProfileAddress)
{
    // Scheme, host, path and key ignore case, and percent escapes are decoded before the number is
    // read: %31 is the digit 1, so 47%311 becomes 4711. With a repeated key the first value wins,
    // 4711 and not 5. The largest id is 2^64 - 1, and port 443 is the https default.
    const std::vector<std::pair<std::string, std::uint64_t>> accepted = {
        {"zorvane://drivercard?userid=4711", 4711},
        {"ZORVANE://DriverCard?UserID=4711", 4711},
        {"zorvane://drivercard/?userid=4711", 4711},
        {"zorvane://drivercard?userid=47%311", 4711},
        {"zorvane://drivercard?from=qr&userid=4711", 4711},
        {"zorvane://drivercard?userid=4711&userid=5", 4711},
        {"zorvane://drivercard?&&userid=+4711", 4711},
        {"zorvane://drivercard?userid=%204711%20", 4711},
        {"zorvane://drivercard?userid=4711#share", 4711},
        {"zorvane://drivercard?userid=18446744073709551615", 18446744073709551615ull},
        {Web + "/profile?userId=4711", 4711},
        {Web + "/profile/4711", 4711},
        {Web + "/profile/4711/", 4711},
        {Web + "/Profile/%34711", 4711},
        {Web + ":443/profile/4711", 4711},
    };
    for (const auto& [url, id] : accepted) {
        bool ok = false;
        // Extract sets ok, so this check has to come before the one that reads it.
        EXPECT_EQ(Extract(url, ok), id) << url;
        EXPECT_TRUE(ok) << url;
    }
    const UserProfileShareLinkBuilder builder;
    EXPECT_EQ(builder.BuildProfileUrl(4711), "zorvane://drivercard?userid=4711");
    // The largest id must be printed as unsigned; through a signed 64-bit type it would come out
    // as -1.
    EXPECT_EQ(builder.BuildProfileQrUrl(18446744073709551615ull), "zorvane://drivercard?userid=18446744073709551615");
    bool ok = false;
    // A round trip with an id that doesn't fit in 32 bits, so a narrower type on either side would
    // change it.
    EXPECT_EQ(Extract(builder.BuildProfileUrl(123456789012345ull), ok), 123456789012345ull);
}

TEST(ProfileDeepLinkParser, RefusesEverythingElseWithIdZero)
{
    // 18446744073709551616 is one past the largest id and would wrap to 0 if overflow went
    // unnoticed. A question mark after # belongs to the fragment, so no query is left to search.
    // Cut-off or non-hex escapes such as %3, %zz and a lone % refuse the whole link instead of
    // being read literally.
    const std::vector<std::string> refused = {
        "zorvane://drivercard?userid=",
        "zorvane://drivercard?userid=-1",
        "zorvane://drivercard?userid=12a",
        "zorvane://drivercard?userid",
        "zorvane://drivercard?userid&userid=4711", // the first key that matches decides, even without a value
        "zorvane://drivercard",
        "zorvane://profile?userid=4711",
        "zorvane://drivercard#?userid=4711",
        "zorvane://drivercard?userid=18446744073709551616",
        "zorvane://drivercard?userid=99999999999999999999999",
        "zorvane://drivercard?userid=47%3",
        "zorvane://drivercard?userid=%zz4711",
        "zorvane://drivercard?userid=4711%",
        "zorvane://drivercard?userid=%2B%2B4711",
        Web + "/profile",
        Web + "/",
        Web,
        Web + "/profile/4711/x",
        Web + "/profile/%4",
        Web + "/profiles/4711",
        "http://" + std::string(ProfileDeepLinkParser::HttpsHost) + "/profile/4711",
        "http://" + std::string(ProfileDeepLinkParser::HttpsHost) + "/profile?userId=4711",
        "/profile/4711",
        "drivercard?userid=4711",
        "hello",
        "",
        "zorvane://driver card?userid=4711",
    };
    for (const auto& url : refused) {
        bool ok = true;
        EXPECT_EQ(Extract(url, ok), 0u) << url;
        EXPECT_FALSE(ok) << url;
    }
}

TEST(ProfileDeepLinkParser, TheWebHostIsTheRealAuthorityAndMatchesWhole)
{
    const std::string host = ProfileDeepLinkParser::HttpsHost;
    // The authority ends at the first slash, backslash, question mark or hash, and the host is
    // what follows the @ in it. That host has to be equal to the expected one, so an extra prefix,
    // suffix or subdomain is refused.
    const std::vector<std::string> confused = {
        "https://" + host + "@evil.example/profile/4711",       // user info before the host
        "https://" + host + ":pw@evil.example/profile/4711",
        "https://evil.example\\@" + host + "/profile/4711",     // a browser ends the host at a backslash
        "https://evil.example\\" + host + "/profile/4711",
        "zorvane://evil.example\\@drivercard?userid=4711",
        "https://" + host + ".evil.example/profile/4711",       // the host as a subdomain of another
        "https://evil-" + host + "/profile/4711",
        "https://sub." + host + "/profile/4711",
        "https://evil.example/profile/4711?host=" + host,       // the host inside the query
        "https://evil.example/" + host + "/profile/4711",       // ... or the path
        "https://evil.example#@" + host + "/profile/4711",      // ... or the fragment
        "https://evil.example?@" + host + "/profile/4711",
        "zorvane://evil@drivercard.example?userid=4711",
        "zorvane://drivercard.evil.example?userid=4711",
    };
    for (const auto& url : confused) {
        bool ok = true;
        EXPECT_EQ(Extract(url, ok), 0u) << url;
        EXPECT_FALSE(ok) << url;
    }
    // User info before the real host is allowed: the host is still ours.
    bool ok = false;
    // The counterpart to the first entry above: an @ alone doesn't refuse a link, what matters is
    // which side of it the host stands on.
    EXPECT_EQ(Extract("https://someone@" + host + "/profile/4711", ok), 4711u);
    EXPECT_TRUE(ok);
}
