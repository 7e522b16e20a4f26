#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// RFC 3986 percent-encoding: every byte outside the unreserved set (letters, digits, "-", ".",
// "_", "~") becomes "%" and two upper-case hex digits, so a value can't add or split a path
// segment or a query parameter.
class PercentEncoding final {
public:
    static std::string Encode(std::string_view text);
    // Every "%" must start two hex digits; nothing when one does not.
    static std::optional<std::string> TryDecode(std::string_view text);
};

} // namespace Engine
