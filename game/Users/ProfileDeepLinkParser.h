#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace DragRacing::Users {

// Reads a user id out of an incoming profile link: the game's own
// "zorvane://drivercard?userid=N", or "https://<web host>/profile?userId=N" and
// "https://<web host>/profile/N". Links are outside input: anything else answers false.
class ProfileDeepLinkParser final {
public:
    static constexpr const char* CustomScheme = "zorvane";
    static constexpr const char* CustomHost = "drivercard";
    // The maker's web site; set to the real host name before links on the web are shared.
    static constexpr const char* HttpsHost = "www.zorvane.invalid";
    static constexpr const char* ProfilePathSegment = "profile";

    // Never fails: userId is 0 whenever the answer is false.
    static bool TryExtractUserId(std::string_view url, std::uint64_t& userId);

    // An unsigned 64-bit decimal number, white space around it and one leading "+" allowed.
    static std::optional<std::uint64_t> ParseUserId(std::string_view text);
    // The first value of the key (compared ignoring case) in a query, percent-decoded; none
    // when the key is absent or its value has a malformed escape.
    static std::optional<std::string> QueryValue(std::string_view query, std::string_view key);
};

} // namespace DragRacing::Users
