#pragma once

#include <string>
#include <string_view>

namespace Engine {

// Random GUIDs in their usual text form: 32 lower-case hex digits in groups of 8-4-4-4-12.
class Guid final {
public:
    // A version-4 GUID from the system's secure random source (OpenSSL RAND_bytes); throws
    // std::runtime_error when that source fails rather than hand out a guessable id.
    static std::string NewGuidText();
    // Whether the text has the 36-character form (hex digits of either case, hyphens in place).
    static bool IsGuidText(std::string_view text);
};

} // namespace Engine
