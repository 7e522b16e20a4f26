#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// An absolute address with an authority ("scheme://[user@]host[:port]/path?query#fragment"),
// split as RFC 3986 does: the host is what comes after any user info and before any port.
struct Uri {
    std::string scheme;   // lower case
    std::string userInfo; // as written, before "@"
    std::string host;     // lower case, without brackets for IPv6
    int port = -1;        // -1 when not given
    std::string path;     // as written (still percent-encoded), "" when there is none
    std::optional<std::string> query;    // after "?", without it
    std::optional<std::string> fragment; // after "#", without it

    // Nothing when the text has no "scheme://host" start, or holds spaces or control characters.
    static std::optional<Uri> TryParse(std::string_view text);
    bool IsLoopback() const;
    // https anywhere, plain http only to this machine: where secrets may be sent.
    bool IsSecureForSecrets() const;
};

} // namespace Engine
