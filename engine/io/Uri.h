#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// The parts of an absolute http(s) address that decide where a request goes.
struct Uri {
    std::string scheme; // lower case
    std::string host;   // lower case, without brackets for IPv6
    int port = -1;      // -1 when not given

    // Nothing when the text has no "scheme://host" start.
    static std::optional<Uri> TryParse(std::string_view text);
    bool IsLoopback() const;
    // https anywhere, plain http only to this machine: where secrets may be sent.
    bool IsSecureForSecrets() const;
};

} // namespace Engine
