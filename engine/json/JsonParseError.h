#pragma once

#include <stdexcept>
#include <string>

namespace Engine {

// A JSON text that parsed but doesn't fit the record it was read into (a negative count, a
// fraction where a whole number belongs, a string that isn't Base64).
class JsonParseError : public std::runtime_error {
public:
    explicit JsonParseError(const std::string& message) : std::runtime_error(message) {}
};

} // namespace Engine
