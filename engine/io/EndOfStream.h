#pragma once

#include <stdexcept>
#include <string>

namespace Engine {

// A read ran past the end of a record. The code that owns the file or reply decides what a
// damaged record means (keep it aside, try the backup, report the error).
class EndOfStream : public std::runtime_error {
public:
    EndOfStream() : std::runtime_error("Unable to read beyond the end of the stream.") {}
    explicit EndOfStream(const std::string& message) : std::runtime_error(message) {}
};

// The bytes are there but cannot be what they claim (a negative length, an over-long 7-bit
// number, a count larger than the rest of the record). Derives from EndOfStream so one
// handler covers every damaged record.
class InvalidDataError : public EndOfStream {
public:
    explicit InvalidDataError(const std::string& message) : EndOfStream(message) {}
};

} // namespace Engine
