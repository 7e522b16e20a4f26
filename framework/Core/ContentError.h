#pragma once

#include <stdexcept>
#include <string>

namespace Korrin::Core {

// Content that can't be used as shipped: a missing or malformed file, a duplicate id, a
// reference to an id that doesn't exist. The message names the database and the record.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace Korrin::Core
